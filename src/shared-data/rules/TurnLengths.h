#pragma once

#include <chrono>

namespace Brackenvow::TurnLengths
{

// How long a player has for a turn: the node ends the turn when it is up, and the game counts it down. Both read it
// from here, so that the countdown says what the node does.

/// From the turn's start.
inline constexpr std::chrono::seconds Turn{30};
/// In place of `Turn` for a player who did nothing in their last turn.
inline constexpr std::chrono::seconds AfterInactivity{10};

} // namespace Brackenvow::TurnLengths
