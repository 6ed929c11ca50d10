#include "common/Paths.h"
#include "engine/platform/StringTables.h"
#include "game/menus/creatures/CreatureAbilitiesInfo.h"
#include "shared-data/progression/CreatureAbilityHelper.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <regex>

namespace Brackenvow::Testing
{
namespace
{

/// Every number written in the text, in order.
std::vector<int> NumbersIn(const std::string& text)
{
    std::vector<int> numbers;
    const std::regex number("[0-9]+");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), number); match != std::sregex_iterator(); ++match)
        numbers.push_back(std::stoi(match->str()));
    return numbers;
}

// A locked slot of the creature screen says at which level it unlocks. The rule that unlocks it is the one that the
// server and the battle use; the text and the screen's choice of it must follow that rule in every language.
TEST(UnlockTexts, NameTheLevelAtWhichTheRuleOpensTheirSlot)
{
    StringTables texts{ContentDirectory() / "texts"};
    ASSERT_GE(texts.Locales().size(), 2u);
    CreatureAbilityDto locked;
    locked.IsAvailableForUse = false;
    for (std::size_t position = 0; position < 5; ++position)
    {
        const std::optional<int> stored = CreatureAbilityHelper::UnlockLevel(static_cast<int>(position));
        const auto unlock = CreatureAbilitiesInfo::UnlockTextOf(position);
        ASSERT_EQ(unlock.has_value(), stored.has_value()) << "slot " << position;
        if (!unlock)
            continue;
        // The cards show a level one above the stored one.
        const int shown = *stored + 1;
        for (const Locale& locale : texts.Locales())
        {
            texts.Select(locale.Code);
            const std::string text = texts.Get(unlock->Key);
            EXPECT_EQ(NumbersIn(text), std::vector{shown})
                << fmt::format("the creature screen's {} in {} (\"{}\") names another level than the one at which "
                               "CreatureAbilityHelper opens slot {}: stored level {}, which the cards show as {}",
                               unlock->Key, locale.Code, text, position, *stored, shown);
        }
        // Shown while the slot is locked, up to the level that it names, compared with the stored level.
        const std::string rule =
            fmt::format("slot {}, which CreatureAbilityHelper opens at stored level {}", position, *stored);
        EXPECT_TRUE(CreatureAbilitiesInfo::ShowsUnlockText(locked, static_cast<float>(shown), position))
            << "the creature screen shows no unlock text while locked at stored level " << shown
            << ", the level that the text names, for " << rule;
        EXPECT_FALSE(CreatureAbilitiesInfo::ShowsUnlockText(locked, static_cast<float>(shown) + 0.5f, position))
            << "the creature screen shows its unlock text past stored level " << shown << " for " << rule;
        CreatureAbilityDto open = locked;
        open.IsAvailableForUse = true;
        EXPECT_FALSE(CreatureAbilitiesInfo::ShowsUnlockText(open, 0, position))
            << "the creature screen shows its unlock text for an open " << rule;
    }
}

} // namespace
} // namespace Brackenvow::Testing
