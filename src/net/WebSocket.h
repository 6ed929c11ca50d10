#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Brackenvow::Net
{

/// One end of a WebSocket connection. Any thread may call it, and no call waits. Once the connection has ended the
/// calls do nothing, so a holder may keep it for as long as it likes.
class WebSocket
{
public:
    virtual ~WebSocket() = default;

    /// Queues one text message. A peer that lets more than `WebSocketLimits::MaxUnsentBytes` pile up unread loses its
    /// connection, and what was queued for it is freed. On a server, what all its connections have queued is bounded
    /// too.
    virtual void Send(std::string text) = 0;

    /// Sends what is queued, then closes in the orderly way.
    virtual void Close() = 0;

    /// Cuts the connection without a word, as a network failure would.
    virtual void Abort() = 0;
};

/// What a server's handlers have of a connection's input, for the server's own bounds.
struct WebSocketActivity
{
    /// What they hold of what the peer sent and have yet to work off.
    std::size_t HeldBytes = 0;
    /// How many of the peer's messages so far were more than keep-alives.
    std::uint64_t Calls = 0;
};

/// What happens on a connection. All are optional. They run one at a time on the connection's network thread and must
/// not block it; one that throws is logged and ends the connection. They are released after `OnClosed`.
struct WebSocketHandlers
{
    std::function<void(std::shared_ptr<WebSocket>)> OnOpen;
    std::function<void(std::string message)> OnMessage;
    /// For a protocol whose messages may bring more work than is fair to do at once. After each message, and again
    /// after every call that returns true, it does a share of what is left and says whether any is still left. While
    /// it says so, the next message is not read and the thread's other work goes first.
    std::function<bool()> OnBacklog;
    /// Once, whichever side ended the connection. There is no error after an orderly close.
    std::function<void(std::optional<std::string> error)> OnClosed;
    /// Asked after each message, each share of the backlog and each heartbeat.
    std::function<WebSocketActivity()> Activity;
    /// For a server that is full, whether the connection is in use, and so must not give way to a newcomer however
    /// quiet its peer has been. A server's connection without it, or without `Activity`, never gives way.
    std::function<bool()> IsInUse;

    /// Every `HeartbeatInterval` of real time, for protocols that have keep-alive messages of their own.
    std::function<void()> OnHeartbeat;
    std::chrono::milliseconds HeartbeatInterval = std::chrono::seconds(10);
};

struct WebSocketLimits
{
    std::size_t MaxMessageBytes = 16 << 20;
    /// Counts what is waiting for the thread, too. A whole room record with a turn's changes after it is a few hundred
    /// kilobytes, the most that a peer is ever sent at once.
    std::size_t MaxUnsentBytes = 1 << 20;
    /// A peer that is silent for half of this is pinged, and one that is silent for all of it is dropped.
    std::chrono::milliseconds IdleTimeout = std::chrono::seconds(60);
    /// How long an orderly close may take before the connection is cut.
    std::chrono::milliseconds CloseTimeout = std::chrono::milliseconds(400);
};

} // namespace Brackenvow::Net
