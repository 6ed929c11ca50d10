/*
 * Draws the name, the level and the progress within the current level, and blanks them all on
 * `ClearFields`.
 */
#include "game/menus/account/UserProfileUI.h"

#include "shared-data/progression/AccountLevelExperienceHelper.h"
#include <fmt/format.h>

namespace Brackenvow
{

void UserProfileUI::Show(const SDKWrappers::UserService& user)
{
    _parts.NameText->SetText(user.Username().Value());
    _parts.LevelText->SetText(std::to_string(user.Level().Value()));

    const auto [current, next] = AccountLevelExperienceHelper::GetToNext(user.Experience().Value());
    // Without a next level there is nothing to count towards, so the text goes and the bar is
    // full, or empty if no level was found either.
    if (!next)
    {
        _parts.ExperienceText->SetText("");
        _parts.ExperienceProgress->FillAmount = current ? 1 : 0;
        return;
    }
    // Before the first level the count starts at zero. With levels at 200 and 500, an experience
    // of 260 gives "60\300" and a bar of 0.2.
    const int start = current ? current->RequiredXp : 0;
    const int gained = user.Experience().Value() - start;
    const int needed = next->RequiredXp - start;
    _parts.ExperienceText->SetText(fmt::format("{0}\\{1}", gained, needed));
    // Never divides by less than 1, even if both levels require the same experience.
    _parts.ExperienceProgress->FillAmount = static_cast<float>(gained) / static_cast<float>(std::max(needed, 1));
}

void UserProfileUI::ClearFields()
{
    for (const Handle<UI::Text>& text : {_parts.LevelText, _parts.NameText, _parts.ExperienceText})
        text->SetText("");
    _parts.ExperienceProgress->FillAmount = 0;
}

} // namespace Brackenvow
