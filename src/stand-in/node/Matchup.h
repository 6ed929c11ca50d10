#pragma once

#include "stand-in/Realm.h"
#include "stand-in/node/Party.h"

namespace Brackenvow::StandIn
{

/// The kind of game that a room is for.
struct Matchup
{
    /// Throws a Refusal for a room type or a mission that does not exist.
    static Matchup For(const Realm& realm, const StartGameDto& request);

    bool IsBetweenPlayers() const { return Type == GameRoomType::Pvp || Type == GameRoomType::PvpRank; }

    GameRoomType Type{};
    /// Each points into the tables, for its own room type only.
    const MissionRow* Mission = nullptr;
    const DailyMissionRow* DailyMission = nullptr;
};

/// The creatures that an account asks to bring. Throws a Refusal if it may not, or could not enter the game.
Party Admit(Realm& realm, const Matchup& matchup, const std::string& accountId, const StartGameDto& request);

/// Takes the fee, and uses up the day's mission. Throws a Refusal if it cannot.
void PayEntry(const Realm& realm, const Matchup& matchup, Account& account);

/// The computer's side against `player`.
Party MakeOpponent(Realm& realm, const Matchup& matchup, const RoomPlayerSnapshotDto& player);

} // namespace Brackenvow::StandIn
