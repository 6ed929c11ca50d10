#pragma once

#include "base/Reply.h"
#include "base/Task.h"
#include "game/services/backend/ClientService.h"

namespace Brackenvow::SDKWrappers
{

/// Whether the backend answers. It needs no sign-in, and an unreachable backend is an answer, not a failure.
class PingService final : public ClientService
{
public:
    using ClientService::ClientService;

    void Ping(Reply<bool> reply = {});

    /// Leaves `LastPingResult` as it is.
    Task<bool> PingAsync() const;

    bool LastPingResult() const { return _lastPingResult; }

private:
    bool _lastPingResult = false;
};

} // namespace Brackenvow::SDKWrappers
