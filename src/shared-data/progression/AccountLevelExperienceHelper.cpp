/*
 * Maps account experience to a level, to the step towards the next level and to a level's reward,
 * all from one table shared by the process. SetLevelInfo swaps in a whole table, and each lookup
 * takes its own snapshot through LevelInfo. While the table is empty, the lookups find no row and
 * give 0 or an empty Progress.
 */
#include "shared-data/progression/AccountLevelExperienceHelper.h"

#include "shared-data/progression/Published.h"

#include <algorithm>

namespace Brackenvow::AccountLevelExperienceHelper
{

namespace
{

using Table = std::vector<AccountLevelInfo>;

// Has to match the last level that GetInitData numbers, since ProgressFrom reports no next row
// once the current level equals it.
constexpr int TopLevel = 50;

Published<Table>& Installed()
{
    static Published<Table> table;
    return table;
}

int LevelIn(const Table& table, int experience)
{
    const AccountLevelInfo* row = LastReached(table, &AccountLevelInfo::RequiredXp, experience);
    return row ? row->Level : 0;
}

const AccountLevelInfo* RowOf(const Table& table, int level)
{
    const auto row = std::ranges::find(table, level, &AccountLevelInfo::Level);
    return row == table.end() ? nullptr : &*row;
}

} // namespace

std::shared_ptr<const Table> LevelInfo()
{
    return Installed().Get();
}

void SetLevelInfo(Table table)
{
    Installed().Set(std::move(table));
}

Table GetInitData()
{
    const struct
    {
        std::uint32_t Reward;
        std::vector<int> RequiredXp;
    } bands[] = {
        {0, {0}},
        {20, {100, 200, 300, 400, 500, 600, 700, 800}},
        {40, {900, 1000, 1100, 1200, 1300}},
        {60, {1400, 1500, 1600, 1700, 1800}},
        {80, {1900, 2000, 2100, 2200, 2300}},
        {100, {2500, 2700, 2900, 3100, 3300}},
        {150, {3500, 3700, 3900, 4100, 4300}},
        {200, {4500, 4800, 5100, 5400, 5700}},
        {250, {6000, 6300, 6600, 6900, 7200}},
        {300, {7500, 7800, 8100, 8500, 9000, 10000}},
    };

    Table table;
    for (const auto& band : bands)
    {
        // Levels are numbered by position, so 100 experience starts level 2 with reward 20, and
        // inserting a value renumbers all later levels.
        for (const int requiredXp : band.RequiredXp)
            table.push_back({static_cast<int>(table.size()) + 1, requiredXp, band.Reward});
    }
    return table;
}

int GetLevel(int requiredXp)
{
    return LevelIn(*LevelInfo(), requiredXp);
}

Progress<AccountLevelInfo> GetToNext(int requiredXp)
{
    // Holding the pointer keeps the rows alive if another thread installs a new table meanwhile.
    // With the built-in table, 950 gives level 10 and next level 11, at 1000.
    const auto table = LevelInfo();
    return ProgressFrom(*table, RowOf(*table, LevelIn(*table, requiredXp)), &AccountLevelInfo::Level, TopLevel);
}

std::uint32_t GetReward(int accountLevel)
{
    const auto table = LevelInfo();
    const AccountLevelInfo* row = RowOf(*table, accountLevel);
    return row ? row->Reward : 0;
}

} // namespace Brackenvow::AccountLevelExperienceHelper
