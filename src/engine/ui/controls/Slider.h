#pragma once

#include "base/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/controls/Control.h"

namespace Brackenvow::UI
{

/// Picks a value from 0, at the left or the bottom, to 1, by a tap or a drag.
class Slider : public Control
{
public:
    explicit Slider(Orientation direction = Orientation::Horizontal);

    Orientation Direction;
    /// Is filled as far as the value. Optional.
    Handle<Graphic> Fill;
    /// Is anchored at the value, so its parent is the stretch that it travels. Optional.
    Handle<RectTransform> Knob;

    Event<float> OnValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Arrange(const Rect& rect, std::span<RectTransform* const> children) override;

private:
    float _value = 0;
};

} // namespace Brackenvow::UI
