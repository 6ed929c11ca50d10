#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace Brackenvow::UI
{

/// A number between two buttons that lower and raise it. Each button is blocked at its end of the range.
class Stepper final : public Component
{
public:
    struct Range
    {
        float Min = 0;
        float Max = 99;
        float Step = 1;
    };

    /// It starts at the minimum.
    Stepper(Button& minus, Button& plus, Text& label, Range range);

    Event<float> OnValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

private:
    Handle<Button> _minus;
    Handle<Button> _plus;
    Handle<Text> _label;
    Range _range;
    float _value = 0;
    Subscriptions _clicks;
};

} // namespace Brackenvow::UI
