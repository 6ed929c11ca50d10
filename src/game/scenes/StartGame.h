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

/// Builds the project scope in a new engine and registers the scenes, but starts nothing: what the tools build on.
/// A host that has bound `Net::HubTimeouts` or `Wallet::IWalletKit` in the engine's scope keeps its own.
void InstallGame(Engine& engine, const LaunchOptions& options);

/// Installs the game and starts it. Both throw an error with a line fit for the player.
void StartGame(Engine& engine, const LaunchOptions& options);

} // namespace Brackenvow
