/*
 * Writes both coin amounts into one text: an allowance of 5 and a balance of 20 give "5(20)".
 */
#include "game/menus/account/CoinsUI.h"

#include <fmt/format.h>

namespace Brackenvow
{

void CoinsUI::Show(const SDKWrappers::UserService& user)
{
    _coinsText->SetText(fmt::format("{0}({1})", user.AllowanceCoins().Value(), user.Coins().Value()));
}

} // namespace Brackenvow
