#pragma once

#include "engine/ui/Element.h"

namespace Brackenvow::UI
{

/// The base of buttons, toggles, sliders and dropdowns. It shows, with all below it, sunk while pressed and grey while
/// it cannot be used.
class Control : public Element
{
public:
    explicit Control(Gestures wanted = {.Press = true}) : Element(wanted) {}

    /// While false it still stops the pointer, and does nothing.
    bool Interactable = true;
    bool GreysWhenBlocked = true;
    float PressedScale = 0.95f;

    void OnPointerDown(const PointerEvent&) override { _isPressed = Interactable; }
    void OnPointerUp(const PointerEvent&) override { _isPressed = false; }
    void Adjust(const Rect& rect, Placement& placement) const override;

protected:
    void OnUpdate(float deltaTime) override;
    void OnDisable() override;

    /// `value` after this frame's step towards `target`, for a motion that takes `seconds` from 0 to 1.
    static float Approach(float value, float target, float seconds);

private:
    bool _isPressed = false;
    float _depth = 0;
};

} // namespace Brackenvow::UI
