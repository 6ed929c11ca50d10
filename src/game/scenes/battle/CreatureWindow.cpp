/*
 * Projects a creature's collider onto the canvas in each late update, joins it with the bounds of
 * the bar and lays the window over the result. Points pass from the body's space through world,
 * screen pixels and canvas units into the bar's own space.
 */
#include "game/scenes/battle/CreatureWindow.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Manager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/views/TutorialHighlight.h"

namespace Brackenvow
{

using namespace UI;

void CreatureWindow::OnLateUpdate(float)
{
    const Camera* camera = Camera::Main(GetWorld());
    const auto* body = GetObject().GetComponentInParent<BoxCollider>();
    RectTransform& rect = *GetObject().GetComponent<RectTransform>();
    RectTransform* bar = rect.Parent();
    // Without a camera, a body or a bar, or with the highlight off, the window keeps its last
    // rectangle.
    if (!camera || !body || !bar || !GetObject().GetComponent<TutorialHighlight>()->IsEnabled())
        return;

    const Transform& place = body->GetObject().GetTransform();
    const float pixelsPerUnit = GetWorld().GetSystem<Manager>().PixelsPerUnit();
    Rect seen = bar->CanvasBounds();
    // The upright face through the middle of the body: its depth would only widen the frame.
    for (int corner = 0; corner < 4; ++corner)
    {
        // The two bits pick the signs: corner 0 is (-0.5, -0.5), 1 is (0.5, -0.5), 2 is (-0.5,
        // 0.5) and 3 is (0.5, 0.5).
        const Vector3 side((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, 0);
        const Vector2 point =
            Vector2(camera->WorldToScreenPoint(place.TransformPoint(body->Center + side * body->Size))) / pixelsPerUnit;
        seen = seen.Union({point, point});
    }

    const Vector2 min = bar->ToLocal(seen.Min);
    const Vector2 max = bar->ToLocal(seen.Max);
    rect.SetAnchors(Anchor::Center, Anchor::Center);
    rect.SetPivot(Anchor::Center);
    rect.SetSizeDelta(max - min);
    // With anchors and pivot centred, the position counts from the bar's middle, so that middle is
    // subtracted.
    rect.SetAnchoredPosition((min + max) * 0.5f - bar->LocalRect().Center());
}

} // namespace Brackenvow
