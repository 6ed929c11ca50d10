/*
 * Keeps a number in its range while two buttons change it by a step. Setting it ends in
 * SetValueWithoutNotify, which also blocks the buttons and writes the label.
 */
#include "engine/ui/controls/Stepper.h"

#include <algorithm>
#include <fmt/format.h>

namespace Brackenvow::UI
{

Stepper::Stepper(Button& minus, Button& plus, Text& label, Range range)
    : _minus(&minus), _plus(&plus), _label(&label), _range(range)
{
    _clicks += minus.OnClick.Subscribe([this] { SetValue(_value - _range.Step); });
    _clicks += plus.OnClick.Subscribe([this] { SetValue(_value + _range.Step); });
    SetValueWithoutNotify(range.Min);
}

void Stepper::SetValue(float value)
{
    const float previous = _value;
    SetValueWithoutNotify(value);
    if (_value != previous)
        OnValueChanged.Raise(_value);
}

void Stepper::SetValueWithoutNotify(float value)
{
    // A step past an end is cut short: in a range of 0 to 10 with steps of 7, going up from 7
    // gives 10, and going down again gives 3.
    _value = std::max(_range.Min, std::min(value, _range.Max));
    if (_minus)
        _minus->Interactable = _value > _range.Min;
    if (_plus)
        _plus->Interactable = _value < _range.Max;
    if (_label)
        _label->SetText(fmt::format("{:g}", _value));
}

} // namespace Brackenvow::UI
