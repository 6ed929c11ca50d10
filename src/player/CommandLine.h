#pragma once

#include "game/scenes/StartGame.h"

#include <span>

namespace Brackenvow
{

/// The options of the `brackenvow` program.
struct CommandLine
{
    static const char* const Help;

    /// `words` begins with the program. Throws std::invalid_argument with a line fit for the player.
    static CommandLine Parse(std::span<const std::string> words);

    bool WantsHelp = false;
    std::optional<std::string> DataFolder;
    LaunchOptions Launch;
};

} // namespace Brackenvow
