#pragma once

#include <cstddef>

namespace Brackenvow::Formation
{

/// How many creatures stand on each side of a battle: the game has a row of that many places for each, and the server
/// refuses content that would field more.
inline constexpr std::size_t PartySize = 3;

} // namespace Brackenvow::Formation
