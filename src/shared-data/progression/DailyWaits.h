#pragma once

#include <chrono>

namespace Brackenvow::DailyWaits
{

// How long a player waits between two of each daily thing: the server refuses it sooner, and the game counts down to
// it. Both read it from here, so that the game offers it exactly when the server grants it.

/// From the start of the last daily mission to the next.
inline constexpr std::chrono::hours Mission{24};
/// From the last claim of the daily reward to the next.
inline constexpr std::chrono::hours Reward{24};

} // namespace Brackenvow::DailyWaits
