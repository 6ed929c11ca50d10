/*
 * Keeps the state apart from the travel that is shown, which follows it and takes 0.15 seconds
 * from end to end. Arrange sets the mark and the knob from the travel.
 */
#include "engine/ui/controls/Toggle.h"

namespace Brackenvow::UI
{

void Toggle::SetIsOn(bool isOn)
{
    // The new state is stored before the event, which is raised only on a change.
    if (std::exchange(_isOn, isOn) != isOn)
        OnValueChanged.Raise(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn, bool animated)
{
    _isOn = isOn;
    if (!animated)
        _travel = isOn ? 1 : 0;
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (Interactable)
        SetIsOn(!_isOn);
}

void Toggle::Arrange(const Rect&, std::span<RectTransform* const>)
{
    const float eased = glm::smoothstep(0.0f, 1.0f, _travel);
    if (Mark)
        Mark->Tint.A = eased;
    if (Knob)
        Knob->SetAnchors({eased, Knob->AnchorMin().y}, {eased, Knob->AnchorMax().y});
}

void Toggle::OnUpdate(float deltaTime)
{
    Control::OnUpdate(deltaTime);
    _travel = Approach(_travel, _isOn ? 1 : 0, 0.15f);
}

} // namespace Brackenvow::UI
