/*
 * Finds what a finger could use at this moment by asking the manager's own hit test. Elements that
 * are shown are filtered by whether they are active and want a gesture, and then probed at a few
 * points; one that is covered or off the canvas everywhere it is probed is left out.
 */
#include "Controls.h"

#include "engine/ui/Manager.h"
#include "engine/ui/controls/Control.h"
#include "support/ScreenTexts.h"

namespace Brackenvow::Testing
{

namespace
{

// Tries the middle first, then four points a tenth in from the corners. On a rectangle of 200 by
// 100 at the origin these begin with 100,50 and 20,10.
std::optional<Vector2> PointOn(const UI::Manager& manager, const UI::Element& element)
{
    const Vector2 shares[] = {{0.5f, 0.5f}, {0.1f, 0.1f}, {0.9f, 0.9f}, {0.1f, 0.9f}, {0.9f, 0.1f}};
    const auto gesture = element.Wanted().Press ? &UI::Gestures::Press : &UI::Gestures::Drag;
    for (const Vector2 share : shares)
    {
        const Vector2 point = element.GetRect().CanvasBounds().At(share);
        if (UI::Rect{Vector2(0), manager.CanvasSize()}.Contains(point) &&
            UI::PointerRouter::Receiver(manager.HitTest(point), gesture) == &element.GetObject())
            return point;
    }
    return std::nullopt;
}

} // namespace

std::vector<ReachableControl> ReachableControls(TestEngine& engine)
{
    const auto& manager = engine.Get<UI::Manager>();
    std::vector<ReachableControl> controls;
    for (const UI::Shown& shown : manager.ShownElements())
    {
        // Empty if the element has been destroyed since it was last shown.
        const UI::Element* element = shown.Source.Get();
        if (!element || !element->IsActiveAndEnabled() || !(element->Wanted().Press || element->Wanted().Drag))
            continue;
        // An element that is no Control has no such switch and passes.
        if (const auto* control = dynamic_cast<const UI::Control*>(element); control && !control->Interactable)
            continue;
        if (const std::optional<Vector2> point = PointOn(manager, *element))
            controls.push_back({PathOf(element->GetObject()), *point, element->Wanted().Drag});
    }
    return controls;
}

} // namespace Brackenvow::Testing
