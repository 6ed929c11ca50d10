#include "game/tools/KeepInView.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Manager.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Brackenvow
{

namespace
{

/// Of the screen's height, on every side.
constexpr float Margin = 0.05f;
/// Each turn of the camera moves the box a little in perspective, so the fit is taken again a few times.
constexpr int Refinements = 4;

} // namespace

KeepInView::KeepInView(Bounds box, UI::RectTransform* clearOf) : _box(box)
{
    if (clearOf)
        _clearOf = *clearOf;
}

void KeepInView::OnLateUpdate(float)
{
    Camera* camera = GetObject().GetComponent<Camera>();
    if (!camera)
        return;
    const Vector2 screen = glm::max(GetWorld().GetSystem<RenderSystem>().ScreenSize, Vector2(1));
    const float aspect = screen.x / screen.y;
    const float bandTop =
        _clearOf ? _clearOf->CanvasBounds().Max.y * GetWorld().GetSystem<UI::Manager>().PixelsPerUnit() : 0;

    // The part of the screen that the box may take, from -1 to 1 across the screen and up it.
    const float bottom = std::clamp(bandTop / screen.y * 2 - 1, -1.0f, 0.5f) + 2 * Margin;
    const float top = 1 - 2 * Margin;
    const Vector2 room(1 - 2 * Margin / aspect, (top - bottom) / 2);
    const Vector2 roomCentre(0, (top + bottom) / 2);

    Transform& pose = camera->GetTransform();
    float slope = 0;
    for (int pass = 0; pass < Refinements; ++pass)
    {
        // The box's corners as seen from the camera, in tangents of their angles off its axis.
        const Quaternion toCamera = glm::inverse(pose.Rotation());
        Vector2 low(std::numeric_limits<float>::max());
        Vector2 high(std::numeric_limits<float>::lowest());
        for (int corner = 0; corner < 8; ++corner)
        {
            const Vector3 seen = toCamera * (_box.Corner(corner) - pose.Position());
            if (seen.z <= camera->Near)
                return;
            low = glm::min(low, Vector2(seen) / seen.z);
            high = glm::max(high, Vector2(seen) / seen.z);
        }
        const Vector2 half = (high - low) / 2.0f;
        slope = std::max(half.y / room.y, half.x / (room.x * aspect));
        const Vector2 axis = (low + high) / 2.0f - roomCentre * Vector2(aspect, 1) * slope;
        pose.LookAt(pose.Position() + pose.Rotation() * Vector3(axis, 1));
    }
    // The camera widens a screen narrower than its design by itself.
    camera->FieldOfView = 2 * glm::degrees(std::atan(slope / std::max(1.0f, camera->DesignAspect / aspect)));
}

} // namespace Brackenvow
