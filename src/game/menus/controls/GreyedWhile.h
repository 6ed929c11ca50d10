#pragma once

#include "engine/ui/controls/Button.h"

#include <functional>

namespace Brackenvow
{

/// Greys a button out for as long as a condition holds: for a control that would do nothing then, such as the way back
/// while the tutorial runs. It alone sets whether the button can be used. Main thread.
class GreyedWhile final : public Component
{
public:
    GreyedWhile(UI::Button& button, std::function<bool()> condition) : _button(button), _condition(std::move(condition))
    {}

private:
    void OnLateUpdate(float) override
    {
        if (_button)
            _button->Interactable = !_condition();
    }

    Handle<UI::Button> _button;
    std::function<bool()> _condition;
};

} // namespace Brackenvow
