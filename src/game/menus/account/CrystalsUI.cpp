/*
 * Writes the crystal balance as a plain number whenever `AccountWidget` refreshes.
 */
#include "game/menus/account/CrystalsUI.h"

namespace Brackenvow
{

void CrystalsUI::Show(const SDKWrappers::UserService& user)
{
    _crystalsText->SetText(std::to_string(user.Crystals().Value()));
}

} // namespace Brackenvow
