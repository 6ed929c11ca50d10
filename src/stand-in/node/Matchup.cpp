/*
 * Decides who may enter a game and whom the computer fields against them. Matchup::For settles the
 * kind of game and its mission from the request, and the other functions rely on what it has
 * checked. Admit builds the player's party from their account and tries the entry fee on its own
 * copy, while PayEntry charges whichever account it is handed and leaves saving to the caller.
 * MakeOpponent builds the computer's party from the same matchup.
 */
#include "stand-in/node/Matchup.h"

#include "shared-data/progression/CreatureHealthHelper.h"
#include "shared-data/progression/DailyWaits.h"
#include "stand-in/Draws.h"
#include "stand-in/Refusal.h"

#include <cmath>

namespace Brackenvow::StandIn
{

namespace
{

// The last row whose level the account has reached sets the multiplier, so the rows must be in
// rising order of level. With rows of 5 at 1.5 and 10 at 2, level 7 gives 1.5, and an enemy with
// 45 health gets 67.5, rounded up to 68.
std::vector<CreatureRow> DailyEnemies(const DailyMissionRow& mission, int accountLevel)
{
    float multiplier = 1;
    for (const auto& [level, value] : mission.HealthMultipliers)
    {
        if (std::cmp_greater_equal(accountLevel, level))
            multiplier = value;
    }
    std::vector<CreatureRow> enemies = mission.Enemies;
    for (CreatureRow& enemy : enemies)
        enemy.HealthMax = std::ceil(enemy.HealthMax * multiplier);
    return enemies;
}

/// A party such as another player might bring: as many starters, grown to the same levels.
std::vector<CreatureRow> Peers(Realm& realm, const RoomPlayerSnapshotDto& player)
{
    const auto& theirs = player.Creatures;
    std::vector<CreatureRow> peers = DrawSome(realm.Content.Starters, theirs.size(), realm.Random);
    for (std::size_t i = 0; i < peers.size(); ++i)
    {
        // Health grows by the difference in levels, so it must be worked out before Level is
        // overwritten: a level 1 starter facing a level 4 creature grows by 3.
        peers[i].HealthMax = CreatureHealthHelper::CalcMaxHealth(peers[i].HealthMax, theirs[i].Level - peers[i].Level);
        peers[i].Level = theirs[i].Level;
    }
    return peers;
}

} // namespace

Matchup Matchup::For(const Realm& realm, const StartGameDto& request)
{
    if (!realm.Content.FindTerms(request.Type))
        throw Refusal(ErrorType::RoomNotCreated, "There is no such kind of room.");

    Matchup matchup{request.Type};
    if (request.Type == GameRoomType::PveDailyMission)
        matchup.DailyMission = &realm.Content.DailyMissionAt(realm.Time.UtcNow());
    if (request.Type == GameRoomType::Pve)
    {
        matchup.Mission = realm.Content.FindMission(request.PveChapter.value_or(-1), request.PveLevel.value_or(-1));
        if (!matchup.Mission)
            throw Refusal(ErrorType::RoomNotCreated, "There is no such mission.");
    }
    return matchup;
}

Party Admit(Realm& realm, const Matchup& matchup, const std::string& accountId, const StartGameDto& request)
{
    if (!request.CreatureIds || request.CreatureIds->empty() || request.CreatureIds->size() > MaxPartySize)
        throw Refusal(ErrorType::RoomNotCreated, "A party has one to three creatures.");

    Account account = realm.Accounts.Load(accountId);
    Party party = NewParty(account.Id, account.Name, realm.Time.UtcNow());
    for (const std::string& id : *request.CreatureIds)
    {
        const OwnedCreature* creature = FindRow(account.Creatures, &OwnedCreature::Id, id);
        // Tutorial creatures play only in the tutorial, and no others play there.
        if (!creature || creature->IsTutorial != (matchup.Type == GameRoomType::Tutorial))
            throw Refusal(ErrorType::PlayerCreatureNotFound, "You have no such creature for this game.");
        if (std::ranges::count(*request.CreatureIds, id) > 1)
            throw Refusal(ErrorType::RoomNotCreated, "A creature can join a party only once.");
        party.Add(realm.Content, *creature, creature->Health);
    }
    // A trial on this copy of the account: nothing is due before the game begins.
    PayEntry(realm, matchup, account);
    return party;
}

void PayEntry(const Realm& realm, const Matchup& matchup, Account& account)
{
    if (matchup.DailyMission)
    {
        const DateTime now = realm.Time.UtcNow();
        if (account.LastDailyMission && now < *account.LastDailyMission + DailyWaits::Mission)
            throw Refusal(ErrorType::RoomNotCreated, "You have played today's mission already.");
        // Set before the fee is tried, so the account must not be saved after a Refusal from here.
        account.LastDailyMission = now;
    }
    // The terms are there to read, because Matchup::For refuses a type without them.
    if (const auto problem = realm.Money.TryPay(account, realm.Content.FindTerms(matchup.Type)->Fee))
        throw Refusal(ErrorType::RoomNotCreated, *problem);
}

Party MakeOpponent(Realm& realm, const Matchup& matchup, const RoomPlayerSnapshotDto& player)
{
    Party opponent = NewParty("computer", "Computer", realm.Time.UtcNow());
    const auto field = [&](const std::vector<CreatureRow>& creatures, BotDifficulty difficulty) {
        for (const CreatureRow& creature : creatures)
            opponent.Add(realm.Content, creature, creature.HealthMax);
        opponent.Computer = difficulty;
    };

    // Matchup::For sets a mission pointer only for its own room type, so at most one of the first
    // two branches can hold. A game between players falls to the last one, where the enemies are
    // drawn to match the player's party.
    if (matchup.Mission)
        field(matchup.Mission->Enemies, matchup.Mission->Difficulty);
    else if (matchup.DailyMission)
        field(DailyEnemies(*matchup.DailyMission, realm.Accounts.Load(player.UserId).Statistic.Level),
              matchup.DailyMission->Difficulty);
    else if (matchup.Type == GameRoomType::Tutorial)
        field(realm.Content.Tutorial.EnemyCreatures, BotDifficulty::Easy);
    else
        field(Peers(realm, player),
              matchup.Type == GameRoomType::PvpRank ? BotDifficulty::Normal : BotDifficulty::Easy);
    return opponent;
}

} // namespace Brackenvow::StandIn
