#pragma once

#include "base/Clock.h"
#include "net/HttpMessage.h"
#include "net/NetworkError.h"
#include "net/WebSocket.h"

#include <variant>

namespace Brackenvow::Net
{

/// The answer to a request for a WebSocket: the handlers of the new connection, or a response that refuses it.
using UpgradeAnswer = std::variant<HttpResponse, WebSocketHandlers>;

struct HttpServerOptions
{
    std::string Address = "127.0.0.1";
    /// 0 takes a free one.
    int Port = 0;

    /// One that throws is logged, and the client gets status 500.
    std::function<HttpResponse(const HttpRequest&)> OnRequest;
    /// Without it, a request for a WebSocket is a request like any other.
    std::function<UpgradeAnswer(const HttpRequest&)> OnUpgrade;

    /// Past this many, a newcomer takes the place of a connection that asks nothing of the server now: first of one
    /// that is being closed; then, of those that have yet to send a request whole or whose clients have read nothing
    /// of their answers lately, or of the WebSockets whose handlers tell that their peers have sent nothing of
    /// note lately and that they are not in use, of the one that has waited longest. When there is none,
    /// the newcomer is answered 503 and let go. The server also keeps below the process's limit on open files, which it
    /// raises as far as it may.
    std::size_t MaxConnections = 4096;
    /// The same, for the connections of one peer address: enough for a household or a classroom behind one router.
    std::size_t MaxConnectionsPerAddress = 128;
    /// Peers on loopback are this machine's own programs, or a proxy that speaks for many, so by default only
    /// `MaxConnections` bounds them.
    bool BoundLoopback = false;
    std::size_t MaxBodyBytes = 1 << 20;
    /// What the connections may hold in all: the answers that clients have yet to read, but for shared bodies, and what
    /// the server has read of requests and WebSocket messages and not yet worked off. Past it, for an answer, the
    /// connections whose answers have stalled longest are cut; for what was read, those that hold the most. A WebSocket
    /// message asks for its frame's room before its buffer grows: past the bound, one that holds more than it would is
    /// cut for it, and otherwise, or if those waiting before take the room, it is not read on until there is room,
    /// longest waiting first, and is cut if none comes within `RequestTimeout`. What cut connections had read stays in
    /// memory until their reads have ended, so as much again may be held for a moment. What WebSockets have yet to send
    /// is bounded apart, by as much again: past it, those whose queues have waited longest are cut.
    std::size_t MaxHeldBytes = 32 << 20;

    /// How long a client may take over sending one request: the first from its connecting, a later one from its
    /// first byte. A connection that has sent nothing whole by then is cut.
    std::chrono::milliseconds RequestTimeout = std::chrono::seconds(5);
    /// How long a kept-alive connection may wait for its next request, from the start of its last answer.
    std::chrono::milliseconds KeepAliveTimeout = std::chrono::seconds(30);
    /// How long a client may take over reading one answer.
    std::chrono::milliseconds AnswerTimeout = std::chrono::seconds(30);
    /// Times the three above, and decides which connection has been idle longest. A WebSocket's keep-alive and closing
    /// keep to real time.
    Clock* TimeSource = &Clock::System();

    WebSocketLimits WebSockets = {.MaxMessageBytes = 1 << 20, .CloseTimeout = std::chrono::seconds(5)};
};

/// Has pieces of memory of 256 KiB or more go back to the system when they are freed, so that what one peer's large
/// message took is not kept for the rest of the process's life. It sets the allocator of the whole process, so a
/// program that serves strangers calls it once, at its start; a server inside another program leaves that to it.
void ReturnLargeFreedMemory();

/// A plain HTTP/1.1 and WebSocket server.
///
/// Every handler, and all posted work, runs on the server's one thread, so they share state without locks. That
/// thread never waits for a client: a slow or malformed one costs only its own connection.
class HttpServer
{
public:
    /// Starts listening, or throws `NetworkError`.
    explicit HttpServer(HttpServerOptions options);
    ~HttpServer();

    int Port() const;

    /// "http://", the address and the port.
    std::string Origin() const;

    /// Runs `work` on the server's thread; what it throws is logged. Any thread may post. Dropped after `Stop`.
    void Post(std::function<void()> work);

    /// Cuts every connection, with `OnClosed` for each WebSocket, and joins the thread. For the owner, not for a
    /// handler.
    void Stop();

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
};

} // namespace Brackenvow::Net
