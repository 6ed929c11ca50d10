/*
 * Fills a message and a button label, and keeps an optional action that runs when OnClick is
 * called.
 */
#pragma once

#include "engine/ui/Text.h"

namespace Brackenvow
{

/// A message with one button.
class InfoPopup final : public Component
{
public:
    InfoPopup(UI::Text& info, UI::Text& buttonLabel) : _info(info), _buttonLabel(buttonLabel) {}

    // Calling it again replaces the texts and the action; leaving out `onClick` clears the earlier
    // action.
    void Initialize(std::string infoText, std::string buttonLabel, std::function<void()> onClick = {})
    {
        _info->SetText(std::move(infoText));
        _buttonLabel->SetText(std::move(buttonLabel));
        _onClick = std::move(onClick);
    }

    void OnClick() const
    {
        if (_onClick)
            _onClick();
    }

private:
    Handle<UI::Text> _info;
    Handle<UI::Text> _buttonLabel;
    std::function<void()> _onClick;
};

} // namespace Brackenvow
