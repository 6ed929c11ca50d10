/*
 * Declares the widget for the crystal balance, which supplies only the drawing and the blanking;
 * `AccountWidget` decides when each of them runs.
 */
#pragma once

#include "engine/ui/Text.h"
#include "game/menus/account/AccountWidget.h"

namespace Brackenvow
{

class CrystalsUI final : public AccountWidget
{
public:
    explicit CrystalsUI(UI::Text& crystalsText) : _crystalsText(crystalsText) {}

private:
    void Show(const SDKWrappers::UserService& user) override;
    void ClearFields() override { _crystalsText->SetText(""); }

    Handle<UI::Text> _crystalsText;
};

} // namespace Brackenvow
