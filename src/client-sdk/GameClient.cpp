/*
 * Keeps the process's one client manager and its logger provider behind a mutex. The manager takes
 * the provider only when it is constructed, so `Setup` stores the provider first and then lets
 * `GetInstance` create the manager.
 */
#include "client-sdk/GameClient.h"

namespace Brackenvow::Sdk
{

namespace
{

struct Process
{
    std::mutex Mutex;
    std::shared_ptr<ILoggerProvider> LoggerProvider;
    std::unique_ptr<GameClientManager> Manager;
};

Process& ThisProcess()
{
    static Process process;
    return process;
}

} // namespace

void GameClient::Setup(GameClientConfig config, std::shared_ptr<ILoggerProvider> loggerProvider)
{
    {
        // This block releases the mutex before `GetInstance` locks it again, which would otherwise
        // deadlock. A manager that exists already keeps the provider it was made with.
        Process& process = ThisProcess();
        const std::lock_guard lock(process.Mutex);
        process.LoggerProvider = std::move(loggerProvider);
    }
    GetInstance().Vars().Configure(std::move(config));
}

GameClientManager& GameClient::GetInstance()
{
    Process& process = ThisProcess();
    const std::lock_guard lock(process.Mutex);
    if (!process.Manager)
        process.Manager = std::make_unique<GameClientManager>(process.LoggerProvider);
    return *process.Manager;
}

void GameClient::Shutdown()
{
    // Destroyed after the lock is released: it waits for its threads.
    std::unique_ptr<GameClientManager> manager;
    Process& process = ThisProcess();
    const std::lock_guard lock(process.Mutex);
    manager = std::move(process.Manager);
    process.LoggerProvider.reset();
}

} // namespace Brackenvow::Sdk
