/*
 * Turns a pointer position into a share of the track, and shows the value by a fill and a knob. A
 * press also goes through OnDrag, so a tap jumps to its spot. The setters change only the number;
 * Arrange passes it on to the graphics.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Brackenvow::UI
{

Slider::Slider(Orientation direction) : Control({.Press = true, .Drag = true}), Direction(direction)
{
    PressedScale = 1;
}

void Slider::SetValue(float value)
{
    const float previous = _value;
    SetValueWithoutNotify(value);
    if (_value != previous)
        OnValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value)
{
    _value = value > 0 ? std::min(value, 1.0f) : 0;
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event)
{
    // The knob is anchored within its parent, so that is the stretch to measure along.
    const RectTransform* track = Knob ? Knob->Parent() : &GetRect();
    if (!Interactable || !track)
        return;
    const int axis = static_cast<int>(Direction);
    const Rect rect = track->LocalRect();
    // A track from -100 to 100 touched at 50 gives 150 / 200 = 0.75. The floor of 1 avoids a
    // division by zero on an empty track.
    SetValue((track->ToLocal(event.Position) - rect.Min)[axis] / std::max(rect.Size()[axis], 1.0f));
}

void Slider::Arrange(const Rect&, std::span<RectTransform* const>)
{
    const int axis = static_cast<int>(Direction);
    if (Fill)
    {
        Fill->Fill = Direction == Orientation::Horizontal ? FillMethod::Horizontal : FillMethod::Vertical;
        Fill->FillAmount = _value;
    }
    if (Knob)
    {
        Vector2 min = Knob->AnchorMin();
        Vector2 max = Knob->AnchorMax();
        min[axis] = max[axis] = _value;
        Knob->SetAnchors(min, max);
    }
}

} // namespace Brackenvow::UI
