#pragma once

#include <optional>
#include <string>

namespace Brackenvow
{

class Engine;

/// What the player asked for on the command line.
struct LaunchOptions
{
    /// The backend's address, in place of the one that the game was built with.
    std::optional<std::string> Server;
    /// The first scene, in place of the usual one.
    std::optional<std::string> Scene;
};

/// Installs the game in a new engine and loads its first scene. Throws an error with a line fit for the player.
void StartGame(Engine& engine, const LaunchOptions& options);

} // namespace Brackenvow
