#pragma once

#include "base/DateTime.h"
#include "shared-data/rules/TurnLengths.h"

namespace Brackenvow::StandIn
{

/// How long the node waits for things, on the server's clock.
struct Timings
{
    /// The lengths that the game counts down, in every room, the tutorial's too.
    TimeSpan Turn = TurnLengths::Turn;
    TimeSpan TurnAfterInactivity = TurnLengths::AfterInactivity;
    /// Lets a cast that left at the last moment arrive.
    TimeSpan TurnGrace = std::chrono::seconds(1);
    /// This many turns in a row without an action end in the kick. The tutorial never kicks.
    int InactiveTurnsToKick = 3;

    /// How long the game takes to show one phase of a cast: one that runs up to its target and back, and any other
    /// that can be seen. The turn's countdown and the computer both wait for it.
    TimeSpan MeleePhase = std::chrono::milliseconds(3300);
    TimeSpan RangedPhase = std::chrono::milliseconds(2000);
    /// The computer thinks for between half of this and one and a half before each move.
    TimeSpan Thinking = std::chrono::milliseconds(900);

    /// How long a lone player waits for another before the computer steps in.
    TimeSpan OpponentSearch = std::chrono::seconds(10);
    /// How long a player may take over loading the battle, after which a player who has not reported ready is sent
    /// away: a slow device's first load, and the game's whole reconnection schedule if its link drops meanwhile. It
    /// keeps nobody out, for on a full node a game that has not begun gives way to a new one.
    TimeSpan GettingReady = std::chrono::minutes(2);
    /// How long a game in which a player is alone with the computer waits, standing still, for them to come back after
    /// their connection has dropped: longer than the waits of the client's reconnection schedule (54 seconds), which
    /// leaves its last attempt a few seconds to get through, on a link that answers. Then the game is theirs to lose.
    TimeSpan ReconnectGrace = std::chrono::seconds(60);
};

} // namespace Brackenvow::StandIn
