/*
 * Runs one and the same check in two ways: `Ping` answers through a reply and remembers the
 * result, while `PingAsync` gives a task to await.
 */
#include "game/services/node/PingService.h"

#include "client-sdk/GameClientManager.h"
#include "game/services/backend/BackendCalls.h"

namespace Brackenvow::SDKWrappers
{

namespace
{

auto Checking(const Sdk::GameClientManager& client)
{
    return [service = client.CheckConnectionService()](const CancellationToken& token) {
        const auto [isReachable, milliseconds] = service->Check(token);
        return isReachable;
    };
}

} // namespace

void PingService::Ping(Reply<bool> reply)
{
    const auto onResult = [this, reply](bool isReachable) {
        // Stored before the reply, which can then read the new `LastPingResult`. A failure leaves
        // the earlier result.
        _lastPingResult = isReachable;
        reply(isReachable);
    };
    BackendCalls(Logger).Run("PingService: Ping:", Checking(Client()), onResult, BackendCalls::FailureOf(reply));
}

Task<bool> PingService::PingAsync() const
{
    return BackendCalls::Await(Checking(Client()));
}

} // namespace Brackenvow::SDKWrappers
