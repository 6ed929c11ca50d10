#pragma once

#include "base/Cancellation.h"
#include "net/HttpMessage.h"
#include "net/NetworkError.h"
#include "net/WebSocket.h"

#include <thread>

namespace Brackenvow::Net
{

struct WebSocketRequest
{
    /// ws or wss; http and https are taken to mean the same.
    std::string Url;
    HttpHeaders Headers;
    /// For everything up to the end of the opening handshake, in real time.
    std::chrono::milliseconds ConnectTimeout = std::chrono::seconds(15);
    WebSocketLimits Limits;
};

/// A WebSocket connection to a server, with a network thread of its own on which the handlers run. It verifies TLS
/// peers and follows no redirect. Any thread may call it, but a handler must not destroy it.
class WebSocketClient final : public WebSocket
{
public:
    /// Holds the calling thread until the connection is open. Throws `NetworkError`, `std::invalid_argument` for a bad
    /// URL, or `OperationCanceled`; no handler is called then.
    WebSocketClient(const WebSocketRequest& request, WebSocketHandlers handlers, const CancellationToken& token = {});

    /// Closes the connection and waits for `OnClosed`, at most for the close time-out.
    ~WebSocketClient() override;

    void Send(std::string text) override { _socket->Send(std::move(text)); }
    void Close() override { _socket->Close(); }
    void Abort() override { _socket->Abort(); }

private:
    std::shared_ptr<WebSocket> _socket;
    std::thread _thread;
};

} // namespace Brackenvow::Net
