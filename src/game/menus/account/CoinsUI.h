#pragma once

#include "engine/ui/Text.h"
#include "game/menus/account/AccountWidget.h"

namespace Brackenvow
{

/// The allowance, and in brackets the balance.
class CoinsUI final : public AccountWidget
{
public:
    explicit CoinsUI(UI::Text& coinsText) : _coinsText(coinsText) {}

private:
    void Show(const SDKWrappers::UserService& user) override;
    void ClearFields() override { _coinsText->SetText(""); }

    Handle<UI::Text> _coinsText;
};

} // namespace Brackenvow
