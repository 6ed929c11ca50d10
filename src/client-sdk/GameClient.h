#pragma once

#include "client-sdk/GameClientManager.h"

namespace Brackenvow::Sdk
{

/// The game's entry to the SDK: the one client manager of the process. Any thread may call it.
class GameClient
{
public:
    /// Once at start-up, before the first request. The manager may exist already.
    static void Setup(GameClientConfig config, std::shared_ptr<ILoggerProvider> loggerProvider = nullptr);

    /// Created on first use, and good until `Shutdown`.
    static GameClientManager& GetInstance();

    /// Destroys the manager, which cancels everything and joins its threads; the next `GetInstance` starts afresh. Call
    /// it when quitting, after the game's workers have stopped and while the subscribers and the clock still exist.
    static void Shutdown();
};

} // namespace Brackenvow::Sdk
