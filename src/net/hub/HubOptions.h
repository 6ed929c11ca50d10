#pragma once

#include "base/DateTime.h"
#include "net/HttpMessage.h"

namespace Brackenvow::Net
{

/// All on the connection's `Clock`.
struct HubTimeouts
{
    /// For one attempt to connect, from the negotiation to the answer to the handshake.
    TimeSpan Handshake = std::chrono::seconds(15);
    /// A ping goes out when nothing else has for this long.
    TimeSpan KeepAlive = std::chrono::seconds(15);
    /// The link counts as lost when nothing has come in for this long.
    TimeSpan Server = std::chrono::seconds(30);

    /// For a clock that runs far ahead of the network beneath it.
    static constexpr HubTimeouts Never()
    {
        constexpr TimeSpan century = std::chrono::years(100);
        return {century, century, century};
    }
};

struct HubOptions
{
    std::string Url;
    /// Sent with the negotiation and with the request for the WebSocket.
    HttpHeaders Headers;
    /// The wait before each attempt to regain a lost link. The connection closes when the last attempt fails.
    std::vector<TimeSpan> ReconnectDelays;
    /// A link lost sooner than this after its handshake counts as a failed attempt, so that a hub which accepts every
    /// link and then drops it runs the schedule out rather than starting it afresh each time. A link that has lasted
    /// this long starts it afresh.
    TimeSpan SteadyLink = std::chrono::seconds(10);
    HubTimeouts Timeouts;
};

} // namespace Brackenvow::Net
