#pragma once

#include "engine/ui/controls/Button.h"

namespace Brackenvow
{

/// Tells that the battle's connection is gone for good.
class LostConnectionPopupUI final : public Component
{
public:
    explicit LostConnectionPopupUI(UI::Button& button) : _button(button) {}

    /// Each call adds one more listener.
    void Initialize(std::function<void()> onButtonClicked)
    {
        UntilDestroyed += _button->OnClick.Subscribe(std::move(onButtonClicked));
    }

private:
    Handle<UI::Button> _button;
};

} // namespace Brackenvow
