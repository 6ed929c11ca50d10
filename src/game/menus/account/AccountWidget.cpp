/*
 * Redraws the whole widget whenever the sign-in state or a watched value changes. `Refresh` then
 * picks between the derived class's `Show` and `ClearFields`, so `Show` runs only while the user
 * is authorized.
 */
#include "game/menus/account/AccountWidget.h"

#include "game/menus/account/Balances.h"

namespace Brackenvow
{

void AccountWidget::OnStart()
{
    SDKWrappers::UserService& user = *_userService;
    const auto refresh = [this] { Refresh(); };
    UntilDestroyed += user.OnChangeAuthorized.Subscribe([this](bool) { Refresh(); });
    WatchBalances(user, UntilDestroyed, refresh);
    WatchValues(UntilDestroyed, refresh, user.Username(), user.Level(), user.Experience());
    // Draws the present state without waiting for a change.
    Refresh();
}

void AccountWidget::Refresh()
{
    if (_userService->IsAuthorized())
        Show(*_userService);
    else
        ClearFields();
}

} // namespace Brackenvow
