#pragma once

#include "base/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Control.h"

namespace Brackenvow::UI
{

/// A switch that a tap turns on or off.
class Toggle : public Control
{
public:
    /// Fades in while the toggle is on: a tick, or the lit track. Optional.
    Handle<Graphic> Mark;
    /// Slides from the left edge of its parent to the right one. Optional.
    Handle<RectTransform> Knob;

    Event<bool> OnValueChanged;

    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn, bool animated = true);

    void OnPointerClick(const PointerEvent&) override;
    void Arrange(const Rect& rect, std::span<RectTransform* const> children) override;

protected:
    void OnUpdate(float deltaTime) override;

private:
    bool _isOn = false;
    float _travel = 0;
};

} // namespace Brackenvow::UI
