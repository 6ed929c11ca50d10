#pragma once

#include "base/Clock.h"
#include "net/HttpMessage.h"
#include "net/WebSocket.h"
#include "net/hub/HubProtocol.h"

// The server's side of a SignalR hub. An `HttpServer` routes two requests here, after checking who sent them: a POST to
// the hub's path followed by "/negotiate", and the request for a WebSocket on the path itself.

namespace Brackenvow::Net
{

/// One connected client. Any thread may call it, and it may be kept after the client has gone.
class HubPeer
{
public:
    explicit HubPeer(std::shared_ptr<WebSocket> socket) : _socket(std::move(socket)) {}

    void Send(std::string method, HubArguments arguments);

    /// Tells the client that the connection is over, and whether to come back.
    void Close(std::optional<std::string> error = {}, bool allowReconnect = false);

    WebSocket& Socket() { return *_socket; }

private:
    const std::shared_ptr<WebSocket> _socket;
};

/// What one client does. All are optional and run on the server's thread. What one throws is logged, and for a call
/// costs that message alone.
struct HubHandlers
{
    /// The handshake is done.
    std::function<void(std::shared_ptr<HubPeer>)> OnConnected;
    std::function<void(const std::string& method, const HubArguments& arguments)> OnInvocation;
    /// A record was no hub message, or had an argument that is no byte array. The connection goes on.
    std::function<void(const std::string& problem)> OnMalformed;
    /// After the last record of a frame: what the client sent together has all been handled.
    std::function<void()> OnBatchDone;
    /// Only after `OnConnected`. Unless it was closed in good order, the last messages may never have arrived.
    std::function<void(bool wasOrderly)> OnDisconnected;
    /// Whether the client is in the middle of something, so that its connection must not give way to a newcomer
    /// however quiet it is. Without it, none is.
    std::function<bool()> IsInUse;
};

/// What one connection, or the connections that share a `HubBudget`, may ask of the server's thread. A game client
/// sends a few messages a turn, and a whole game fits in the burst; a connection that sends more is closed with a hub
/// error, which lets the client reconnect.
struct HubLimits
{
    double MessagesPerSecond = 50;
    double MessageBurst = 200;
    /// Records handled for one connection before others have their turn, so that a long frame delays nobody else.
    std::size_t RecordsPerSlice = 16;
    /// What the budget fills by: the server's own clock, so that a game played on a stepped clock is judged by its own
    /// pace. It must outlive the budgets.
    Clock* TimeSource = &Clock::System();
};

/// How many messages may still be sent now: a bucket that fills at `MessagesPerSecond`, up to `MessageBurst`. Several
/// connections may share one, so that what they may send together is what one may. For the server's thread alone.
class HubBudget
{
public:
    explicit HubBudget(const HubLimits& limits);

    bool Spend();
    bool CanSpend() const { return Left() >= 1; }
    /// Whether it would hold as much as a new one.
    bool IsFull() const;

private:
    double Left() const;

    Clock& _clock;
    const double _rate;
    const double _burst;
    double _left;
    TimeSpan _counted;
};

/// Offers the WebSocket transport. The connection token is not kept: the hub's own authorisation decides who connects.
HttpResponse AnswerHubNegotiation();

/// Speaks the handshake, the framing and the pings on one WebSocket. Without a budget, the connection has one of its
/// own.
WebSocketHandlers ServeHub(HubHandlers handlers, const HubLimits& limits = {}, std::shared_ptr<HubBudget> budget = {});

} // namespace Brackenvow::Net
