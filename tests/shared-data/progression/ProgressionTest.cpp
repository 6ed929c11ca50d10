/*
 * Checks the progression rules at the edges of their tables: levels, ranks, daily rewards, ability
 * use, creature health, wallet addresses and weighted random picks. The level, rank and reward
 * helpers keep the table last given to them, so each of those tests sets its own before it asks.
 * The tests of random results draw thousands of times and judge the whole set or the counts, not
 * single draws.
 */
#include "shared-data/progression/AccountLevelExperienceHelper.h"
#include "shared-data/progression/AccountRankHelper.h"
#include "shared-data/progression/CreatureAbilityHelper.h"
#include "shared-data/progression/CreatureHealthHelper.h"
#include "shared-data/progression/DailyRewardHelper.h"
#include "shared-data/progression/EthereumHelper.h"
#include "shared-data/progression/RandomHelper.h"

#include <gmock/gmock.h>

#include <set>

namespace Brackenvow
{

TEST(Progression, Levels)
{
    using namespace AccountLevelExperienceHelper;
    SetLevelInfo({});
    EXPECT_FALSE(GetToNext(500).Current || GetToNext(500).Next);

    SetLevelInfo(GetInitData());
    // A threshold belongs to the level it opens: 99 is still level 1 and 100 is level 2.
    // Experience below zero gives level 0, and beyond the last threshold the level stays at 50.
    for (const auto& [experience, level] :
         {std::pair{-1, 0}, {0, 1}, {99, 1}, {100, 2}, {2450, 24}, {9999, 49}, {50000, 50}})
        EXPECT_EQ(GetLevel(experience), level);
    EXPECT_EQ(GetToNext(2450).Current->RequiredXp, 2300);
    EXPECT_EQ(GetToNext(2450).Next->RequiredXp, 2500);
    EXPECT_FALSE(GetToNext(10000).Next);
    EXPECT_EQ(GetReward(10), 40u);
    EXPECT_EQ(GetReward(51), 0u);
}

TEST(Progression, Ranks)
{
    using namespace AccountRankHelper;
    auto table = GetInitData();
    // A row above the top rank, there to show that 1500 points still have no next rank.
    table.push_back({2000, "Beyond"});
    SetRankInfo(table);
    EXPECT_EQ(GetRank(99)->RankName, "Wooden");
    EXPECT_EQ(GetToNext(100).Next->RankName, "Silver");
    EXPECT_EQ(GetRankIndex(1499), 4);
    EXPECT_EQ(GetRankIndex(-5), -1);
    EXPECT_FALSE(GetRank(-5));
    EXPECT_FALSE(GetToNext(1500).Next) << "1500 points are the top, whatever the table holds";
}

TEST(Progression, TheDailyRewardGrowsPastItsCap)
{
    using namespace DailyRewardHelper;
    const DateTime now = DateTime::FromUtc(2025, 3, 5);
    // Negative hours put the last claim after `now`. That gives no reward, yet Elapsed still
    // reports the negative span.
    const auto after = [&](int hours) { return GetCrystalReward(now - std::chrono::hours(hours), now); };
    SetFigures(GetInitData());
    // Only whole days count: 25 hours pay 5 and 240 hours, ten days, pay 50.
    for (const auto& [hours, reward] : {std::pair{-48, 0}, {23, 0}, {25, 5}, {240, 50}})
    {
        EXPECT_EQ(after(hours).Reward.ToInt64(), reward);
        EXPECT_EQ(after(hours).Elapsed, std::chrono::hours(hours));
    }
    SetFigures({.CrystalReward = 30, .MaxCrystalReward = 30});
    EXPECT_EQ(after(240).Reward.ToInt64(), 30);
}

TEST(Progression, Creatures)
{
    using CreatureAbilityHelper::IsAvailableForUse;
    EXPECT_TRUE(IsAvailableForUse(0, 1) && IsAvailableForUse(4, 2) && IsAvailableForUse(9, 3));
    // 3.9 and 8.99 fall just short of the 4 and 9 that pass above; 4 and -1 are refused however
    // high the first value is.
    EXPECT_FALSE(IsAvailableForUse(3.9f, 2) || IsAvailableForUse(8.99f, 3) || IsAvailableForUse(99, 4) ||
                 IsAvailableForUse(99, -1));

    using namespace CreatureHealthHelper;
    std::set<float> rolled;
    for (int i = 0; i < 2000; ++i)
        rolled.insert(CalcBaseHealth(CreatureType::Marrowick, RarityType::Rare));
    // The set is sorted and has no duplicates, so this checks both ends of the range, that each
    // whole number in it occurs, and that no fraction does.
    EXPECT_THAT(rolled, testing::ElementsAre(85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95));
    EXPECT_THROW(CalcBaseHealth(CreatureType::Unknown, RarityType::Rare), std::invalid_argument);
    EXPECT_EQ(CalcMaxHealth(90, 5), 105);
}

TEST(Progression, WalletAddresses)
{
    using namespace EthereumHelper;
    const std::string digits = "0123456789abcdefABCDEF000000000000000000";
    EXPECT_EQ(GetEthereumAddress({"0x" + digits, "other"}), "0x" + digits);
    // One fault in each: a capital X, two digits too many, one too few, and a letter that is not
    // hexadecimal at the right length.
    for (const std::string& text :
         {"0X" + digits, "0x" + digits + "00", "0x" + digits.substr(1), "0xg" + digits.substr(1)})
        EXPECT_FALSE(ValidateEthereumAddress(text)) << text;
    EXPECT_THROW(GetEthereumAddress({}), ArgumentError);
}

TEST(Progression, TheWeightedIndexFavoursTheHighOnes)
{
    using RandomHelper::GetIndex;
    int counts[3] = {};
    for (int i = 0; i < 6000; ++i)
        ++counts[GetIndex(3, 1.0)];
    // The weights 1, 2 and 3 share 6000 draws as 1000, 2000 and 3000. The widest deviation is that
    // of the last, about 39.
    for (int index = 0; index < 3; ++index)
        EXPECT_NEAR(counts[index], 1000 * (index + 1), 350); // nine standard deviations
    EXPECT_THAT([] { GetIndex(0, 7); }, testing::ThrowsMessage<ArgumentError>("Count must be greater than zero."));
    EXPECT_THROW(GetIndex(3, 0.001), ArgumentError);
}

} // namespace Brackenvow
