/*
 * Holds the shared refresh logic of the account widgets together with what each of them draws.
 * `OnStart` subscribes to the sign-in state and the account's values, and all of these lead to
 * `Refresh`, which calls `Show` or `ClearFields` on the derived class. A widget redraws itself
 * whole each time, so it keeps no copy of the values.
 */
#include "game/menus/account/AccountWidgets.h"

#include "game/menus/account/Balances.h"
#include "shared-data/progression/AccountLevelExperienceHelper.h"
#include <fmt/format.h>

namespace Brackenvow
{

void AccountWidget::OnStart()
{
    SDKWrappers::UserService& user = *_userService;
    const auto refresh = [this] { Refresh(); };
    UntilDestroyed += user.OnChangeAuthorized.Subscribe([this](bool) { Refresh(); });
    WatchBalances(user, UntilDestroyed, refresh);
    WatchValues(UntilDestroyed, refresh, user.Username(), user.Level(), user.Experience());
    Refresh();
}

void AccountWidget::Refresh()
{
    if (_userService->IsAuthorized())
        Show(*_userService);
    else
        ClearFields();
}

void CoinsUI::Show(const SDKWrappers::UserService& user)
{
    _coinsText->SetText(fmt::format("{0}({1})", user.AllowanceCoins().Value(), user.Coins().Value()));
}

void CrystalsUI::Show(const SDKWrappers::UserService& user)
{
    _crystalsText->SetText(std::to_string(user.Crystals().Value()));
}

void UserProfileUI::Show(const SDKWrappers::UserService& user)
{
    _parts.NameText->SetText(user.Username().Value());
    _parts.LevelText->SetText(std::to_string(user.Level().Value()));

    // `next` is empty when no further level is found, and `current` when none has been reached;
    // both cases are handled below.
    const auto [current, next] = AccountLevelExperienceHelper::GetToNext(user.Experience().Value());
    if (!next)
    {
        _parts.ExperienceText->SetText("");
        // Full when the last level is reached, empty when there are no levels at all.
        _parts.ExperienceProgress->FillAmount = current ? 1 : 0;
        return;
    }
    // Counts from the start of the current level. With `current` at 100, `next` at 300 and an
    // experience of 150, the text is "50\200" and the bar stands at 0.25.
    const int start = current ? current->RequiredXp : 0;
    const int gained = user.Experience().Value() - start;
    const int needed = next->RequiredXp - start;
    _parts.ExperienceText->SetText(fmt::format("{0}\\{1}", gained, needed));
    // The lower bound of 1 keeps two levels with equal `RequiredXp` from causing a division by
    // zero.
    _parts.ExperienceProgress->FillAmount = static_cast<float>(gained) / static_cast<float>(std::max(needed, 1));
}

void UserProfileUI::ClearFields()
{
    for (const Handle<UI::Text>& text : {_parts.LevelText, _parts.NameText, _parts.ExperienceText})
        text->SetText("");
    _parts.ExperienceProgress->FillAmount = 0;
}

} // namespace Brackenvow
