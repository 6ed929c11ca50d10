#pragma once

#include "net/WebSocketClient.h"
#include "net/hub/HubOptions.h"

namespace Brackenvow::Net
{

/// Asks a hub for a connection and gives the request that opens its WebSocket, the one transport that we speak.
/// Holds the calling thread, and throws when the hub refuses.
WebSocketRequest Negotiate(const HubOptions& options, const CancellationToken& token);

} // namespace Brackenvow::Net
