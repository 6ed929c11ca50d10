/*
 * Works out what one finished game is worth to one player and books it on their account. `Settle`
 * does it all in a single account update: the game's own prize first, then rank prizes, then level
 * prizes, then the payout of the sum. That order matters, because experience from ranks counts
 * towards levels. Wounds and game counts follow, except for the tutorial.
 */
#include "stand-in/node/Settlement.h"

#include "stand-in/backend/AccountDescriptions.h"

#include <cmath>

namespace Brackenvow::StandIn
{

namespace
{

void operator+=(Prize& sum, const Prize& more)
{
    sum.Experience += more.Experience;
    sum.Crystals += more.Crystals;
    sum.Coins += more.Coins;
    for (const auto& [id, count] : more.Items)
        sum.Items[id] += count;
}

// The bonus grows by one step for each mission before the won one, counted through all chapters.
// After a first chapter of 5 missions, the third mission of the second earns 5 + 2 = 7 steps. The
// row is found by address, so `won` must be the table's own row and not a copy.
Prize MissionBonus(const Tables& tables, const MissionRow& won)
{
    Prize bonus;
    for (const ChapterRow& chapter : tables.Chapters)
    {
        for (const MissionRow& mission : chapter.Missions)
        {
            if (&mission == &won)
                return bonus;
            bonus += tables.Economy.MissionStep;
        }
    }
    return bonus;
}

Prize DrawDailyPrize(const DailyMissionRow& mission, SubtractiveRandom& random)
{
    // The generator leaves out its upper bound, hence the + 1: a range of 3 to 5 can give 3, 4 or
    // 5.
    const auto draw = [&](AmountRange range) { return random.Next(range.Min, range.Max + 1); };
    return {.Experience = draw(mission.Experience),
            .Crystals = static_cast<std::uint32_t>(draw(mission.Crystals)),
            .Coins = static_cast<std::uint32_t>(mission.CoinsPerEnemy * mission.Enemies.size())};
}

Prize AwardGame(Realm& realm, const Matchup& matchup, Outcome outcome, Account& account)
{
    // Forfeits return before the tutorial's mark is set, so a player who leaves the tutorial can
    // still be paid for it later. A loss does set the mark.
    if (outcome == Outcome::Forfeited)
        return {};
    if (matchup.Type == GameRoomType::Tutorial && std::exchange(account.WasTutorialPaid, true))
        return {};

    const RoomTerms& terms = *realm.Content.FindTerms(matchup.Type);
    if (outcome == Outcome::Lost)
        return terms.Loss;

    Prize prize = terms.Win;
    if (matchup.Mission)
        prize += MissionBonus(realm.Content, *matchup.Mission);
    if (matchup.DailyMission)
    {
        prize += DrawDailyPrize(*matchup.DailyMission, realm.Random);
        // The prize already includes the normal terms for a win, so these totals count them too.
        account.Statistic.TotalEarnedCrystalInDailyMission += prize.Crystals;
        account.Statistic.TotalEarnedCoinInDailyMission += prize.Coins;
    }
    return prize;
}

/// Gives the prizes of the ranks that the account had never reached before.
Prize MoveInRanks(const Tables& tables, Account& account, bool hasWon)
{
    int& points = account.Statistic.RankPoints;
    // The rank is looked up before the points change, so the rank held during the game sets the
    // gain or loss. `LossPoints` is added, and the total stops at 0: 10 points and a change of -25
    // give 0.
    const AccountRankInfo& rank = tables.RankAt(points);
    points = std::max(points + (hasWon ? rank.WinPoints : rank.LossPoints), 0);
    // The rank is stored as its index in the table, found from the row's address.
    account.Statistic.Rank = static_cast<int>(&tables.RankAt(points) - tables.Ranks.data());

    Prize prize;
    for (const AccountRankInfo& reached : tables.Ranks)
    {
        // With a best of 120 and now 210 points, ranks at 100, 200 and 300 pay only the one at
        // 200. Falling back and climbing again pays nothing, as the best only ever rises.
        if (account.BestRankPoints < reached.RankPoints && reached.RankPoints <= points)
            prize += {reached.AccountXpReward, reached.CrystalReward, reached.CoinReward};
    }
    account.BestRankPoints = std::max(account.BestRankPoints, points);
    return prize;
}

/// Gives the prizes of the levels gained.
Prize GainExperience(const Tables& tables, AccountStatisticDto& statistic, int experience)
{
    const int levelBefore = statistic.Level;
    statistic.LevelExperience += experience;
    statistic.Level = tables.LevelAt(statistic.LevelExperience).Level;

    Prize prize;
    for (const AccountLevelInfo& level : tables.Levels)
    {
        // Every level passed is paid, not just the last: going from 3 to 5 pays for 4 and 5.
        if (levelBefore < level.Level && level.Level <= statistic.Level)
            prize.Crystals += level.Reward;
    }
    return prize;
}

void KeepWounds(const Tables& tables, Account& account, const RoomPlayerStateDto& before,
                const RoomPlayerStateDto& after)
{
    // Creatures are matched by index, so both sides must list them in the same order.
    for (std::size_t i = 0; i < after.Creatures.size(); ++i)
    {
        // The difference, so that a potion drunk in the menu while an abandoned game ran on is not lost.
        const float change = after.Creatures[i].HealthCurrent - before.Creatures[i].HealthCurrent;
        OwnedCreature& creature = account.Creature(after.Creatures[i].Id);
        // A creature comes out with at least this much, rounded up and never below 1. With a
        // maximum of 250 and a share of 0.01, that is 3.
        const float least = std::max(std::ceil(creature.HealthMax * tables.Economy.LeastHealthShare), 1.0f);
        // A creature that went from 100 to 60 in the game, and stands at 130 on the account by
        // now, ends at 90.
        creature.Health = std::min(std::max(creature.Health + change, least), creature.HealthMax);
    }
}

RoomStateActionRecieveReward PayOut(const Tables& tables, Account& account, const Prize& prize)
{
    account.Crystals += prize.Crystals;
    // An account without a wallet could never approve what it wins.
    account.Coins += prize.Coins;
    account.Allowance += prize.Coins;

    RoomStateActionRecieveReward reward{.PlayerId = account.Id,
                                        .Experience = prize.Experience,
                                        .CrystalReward = prize.Crystals,
                                        .CoinReward = prize.Coins};
    for (const auto& [id, count] : prize.Items)
    {
        OwnedItem& stack = account.Stack(id);
        stack.Count += count;
        // The reward shows the count won here, not the size of the whole stack.
        reward.EquipmentItems.push_back(
            DescribeItem(tables, {.Id = stack.Id, .ProductId = id, .Count = count}).value());
    }
    return reward;
}

} // namespace

RoomStateActionRecieveReward Settle(Realm& realm, const Matchup& matchup, Outcome outcome,
                                    const RoomPlayerStateDto& before, const RoomPlayerStateDto& after)
{
    const bool hasWon = outcome == Outcome::Won;
    RoomStateActionRecieveReward reward;
    realm.Accounts.Update(before.UserId, [&](Account& account) {
        Prize prize = AwardGame(realm, matchup, outcome, account);
        // This runs for forfeits too, so leaving a ranked game pays nothing but still moves the
        // rank points as a loss.
        if (matchup.Type == GameRoomType::PvpRank)
            prize += MoveInRanks(realm.Content, account, hasWon);
        prize += GainExperience(realm.Content, account.Statistic, prize.Experience);
        reward = PayOut(realm.Content, account, prize);

        // The tutorial's battle is only practice: its creatures come out of it as they went in.
        if (matchup.Type == GameRoomType::Tutorial)
            return;
        KeepWounds(realm.Content, account, before, after);
        ++account.Statistic.GamesPlayed;
        // A forfeit counts as a lost game.
        ++(hasWon ? account.Statistic.GamesWon : account.Statistic.GamesLost);
    });
    return reward;
}

} // namespace Brackenvow::StandIn
