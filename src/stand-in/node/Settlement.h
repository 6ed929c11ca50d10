#pragma once

#include "stand-in/node/Matchup.h"

namespace Brackenvow::StandIn
{

enum class Outcome
{
    Won,
    Lost,
    /// Left, or was kicked.
    Forfeited,
};

/// Books one player's game in one transaction: prizes, experience, rank points and the creatures' health. `before` and
/// `after` are the player's side at the two ends of the game. Gives all that was paid, level and rank prizes included.
RoomStateActionRecieveReward Settle(Realm& realm, const Matchup& matchup, Outcome outcome,
                                    const RoomPlayerStateDto& before, const RoomPlayerStateDto& after);

} // namespace Brackenvow::StandIn
