/*
 * Creates a player's account from the tables' gifts, looks up its creatures and item stacks, and
 * checks an account against the tables. Open only fills the account in memory; storing it is left
 * to AccountStore. The store also runs FindFaults on every account that it loads, and refuses to
 * serve one with any fault, so whatever Open or a later change puts into an account has to pass
 * those checks.
 */
#include "stand-in/accounts/Account.h"

#include "base/TextFormat.h"
#include "shared-data/progression/DailyWaits.h"
#include "stand-in/Refusal.h"

#include <cmath>

namespace Brackenvow::StandIn
{

namespace
{

OwnedCreature Hatch(const CreatureRow& row, float healthShare, bool isTutorial)
{
    // Rounds up to whole points without passing the maximum: a share of 0.5 of 45 gives 22.5 and
    // so 23, while a full share of 22.5 would round to 23 and is cut back to 22.5. Health above
    // the maximum would fail FindFaults on the next load.
    OwnedCreature creature{row, row.Id, std::min(std::ceil(row.HealthMax * healthShare), row.HealthMax), isTutorial};
    // Replaces the Id copied from the row, so that two creatures hatched from one row can be told
    // apart. RowId still names the row.
    creature.Id = NewGuid();
    return creature;
}

} // namespace

Account Account::Open(const Tables& tables, std::string name, DateTime now)
{
    const NewAccountRow& gifts = tables.Economy.NewAccount;
    // Longer ago than the reward's wait, so that the first reward is waiting even on a device whose clock is a little
    // slow.
    const DateTime yesterday = now - DailyWaits::Reward - std::chrono::hours(1);
    // The level comes from the tables because FindFaults rejects one that they do not list.
    // LastVisit is left for SignIn to set.
    Account account{.Id = NewGuid(),
                    .Name = std::move(name),
                    .Crystals = gifts.Crystals,
                    .Coins = gifts.Coins,
                    .Allowance = gifts.Allowance,
                    .Statistic = {.Level = tables.LevelAt(0).Level},
                    .LastDailyReward = yesterday};

    // Some come hurt, so that healing can be tried at once. The tutorial's come whole, as its battle leaves them.
    const auto hatch = [&](const CreatureRow& row, bool isTutorial) {
        // A row with no share listed hatches at full health.
        const float* share = gifts.HurtStarters.Find(row.Id);
        account.Creatures.push_back(Hatch(row, share ? *share : 1, isTutorial));
    };
    for (const CreatureRow& row : tables.Starters)
        hatch(row, /*isTutorial=*/false);
    for (const CreatureRow& row : tables.Tutorial.PlayerCreatures)
        hatch(row, /*isTutorial=*/true);

    for (const auto& [id, count] : gifts.Items)
        account.Stack(id).Count = count;
    // These go into stacks of their own, even where the player was given the same product above.
    for (const auto& [id, count] : gifts.TutorialItems)
        account.Stack(id, /*isTutorial=*/true).Count = count;
    return account;
}

// The reference points into Creatures, so it must not be kept across anything that adds or removes
// creatures.
OwnedCreature& Account::Creature(std::string_view id)
{
    if (OwnedCreature* creature = FindRow(Creatures, &OwnedCreature::Id, id))
        return *creature;
    throw Refusal(HttpStatus::NotFound, "You have no such creature.");
}

std::vector<std::string> Account::FindFaults(const Tables& tables) const
{
    std::vector<std::string> faults;
    // Notes a fault and goes on, so that one pass reports them all, each as a field and its value,
    // such as "Statistic.RankPoints is -5". The type of the value decides at compile time how it
    // is written out.
    const auto require = [&](bool holds, const std::string& field, const auto& value) {
        if (holds)
            return;
        using Value = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, Decimal>)
            faults.push_back(field + " is " + value.ToString());
        else if constexpr (std::is_floating_point_v<Value>)
            faults.push_back(field + " is " + FormatNumber(value));
        else
            faults.push_back(field + " is " + std::to_string(value));
    };

    require(Crystals >= 0, "Crystals", Crystals);
    // Spending a linked wallet's coins takes these below zero: see Purse.
    require(Coins >= 0 || !WalletAddress.empty(), "Coins", Coins);
    require(Allowance >= 0, "Allowance", Allowance);
    require(WalletAllowanceSpent >= 0, "WalletAllowanceSpent", WalletAllowanceSpent);
    require(WalletTransactions >= 0, "WalletTransactions", WalletTransactions);
    require(BestRankPoints >= 0, "BestRankPoints", BestRankPoints);
    // An absent debt counts as zero and passes.
    require(TourCoinsOwed.value_or(0) >= 0, "TourCoinsOwed", TourCoinsOwed.value_or(0));
    require(TourCrystalsOwed.value_or(0) >= 0, "TourCrystalsOwed", TourCrystalsOwed.value_or(0));

    const AccountStatisticDto& statistic = Statistic;
    for (const auto& [field, count] : {std::pair{"GamesPlayed", statistic.GamesPlayed},
                                       {"GamesWon", statistic.GamesWon},
                                       {"GamesLost", statistic.GamesLost},
                                       {"LevelExperience", statistic.LevelExperience},
                                       {"RankPoints", statistic.RankPoints}})
        require(count >= 0, std::string("Statistic.") + field, count);
    // Looked up and not compared with a range, so a level missing from the middle of the table is
    // a fault too.
    require(FindRow(tables.Levels, &AccountLevelInfo::Level, statistic.Level), "Statistic.Level", statistic.Level);
    // The rank has to be a valid index into the table: with 10 ranks, 0 to 9 pass and 10 does not.
    require(statistic.Rank >= 0 && statistic.Rank < std::ssize(tables.Ranks), "Statistic.Rank", statistic.Rank);

    for (const OwnedCreature& creature : Creatures)
    {
        const std::string name = "the creature " + creature.Id + "'s ";
        require(FindRow(tables.Economy.CreatureLevels, &CreatureLevelDto::Level, creature.Level), name + "Level",
                creature.Level);
        // Written so that NaN fails too.
        require(creature.HealthMax >= 1 && std::isfinite(creature.HealthMax), name + "HealthMax", creature.HealthMax);
        // Zero health is allowed. NaN fails here as well, since both comparisons are false for it.
        require(creature.Health >= 0 && creature.Health <= creature.HealthMax, name + "Health", creature.Health);
    }
    for (const AccountChapterDto& chapter : Chapters)
    {
        for (const AccountChapterLevelDto& level : chapter.Levels)
            require(level.Stars <= MaxStars,
                    "mission " + std::to_string(chapter.Number) + '.' + std::to_string(level.Level) + "'s Stars",
                    level.Stars);
    }
    return faults;
}

// Both the product and the tutorial flag must match. Adding a stack may move the others in memory,
// so a reference from an earlier call must not be used after one that adds.
OwnedItem& Account::Stack(const std::string& productId, bool isTutorial)
{
    for (OwnedItem& item : Items)
    {
        if (item.ProductId == productId && item.IsTutorial == isTutorial)
            return item;
    }
    // Ids count up from 1: with three stacks held, the new one gets 4. They stay unique only while
    // no stack is ever removed, which is why one that has run out must remain in the list.
    return Items.emplace_back(OwnedItem{std::ssize(Items) + 1, productId, isTutorial});
}

} // namespace Brackenvow::StandIn
