/*
 * Eases a depth between 0 and 1 as the control is pressed and let go, and turns it into scale and
 * brightness. It runs on unscaled time.
 */
#include "engine/ui/controls/Control.h"

#include "base/Scheduler.h"

#include <algorithm>

namespace Brackenvow::UI
{

void Control::Adjust(const Rect& rect, Placement& placement) const
{
    placement.ToCanvas = placement.ToCanvas * Affine::ScaleAround(rect.Center(), std::lerp(1.0f, PressedScale, _depth));
    placement.Brightness *= 1 - 0.12f * _depth;
    if (!Interactable && GreysWhenBlocked)
    {
        placement.Grayscale = std::max(placement.Grayscale, 0.9f);
        placement.Brightness *= 0.75f;
    }
}

void Control::OnUpdate(float)
{
    _depth = Approach(_depth, _isPressed ? 1 : 0, _isPressed ? 0.04f : 0.1f);
}

void Control::OnDisable()
{
    _isPressed = false;
    _depth = 0;
}

float Control::Approach(float value, float target, float seconds)
{
    const float step = Scheduler::Current().UnscaledDeltaTime() / seconds;
    // The clamp stops it at the target: a step of 0.2 from 0.9 towards 1 gives 1, not 1.1.
    return std::clamp(target, value - step, value + step);
}

} // namespace Brackenvow::UI
