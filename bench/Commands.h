#pragma once

#include <span>
#include <string>

// The sub-commands of brackenvow-bench. Each prints its figures as "name value", one a line, and throws on failure.

namespace Brackenvow::Bench
{

using Arguments = std::span<const std::string>;

/// Plays the whole game against the stand-in: its waits, its frames and its memory. It takes a few minutes.
void Game(Arguments arguments);

/// Decodes and encodes the hub payload in a file.
void Payload(Arguments arguments);

} // namespace Brackenvow::Bench
