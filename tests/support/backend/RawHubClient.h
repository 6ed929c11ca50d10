#pragma once

#include <optional>
#include <string>

namespace Brackenvow::Testing
{

/// A hub client on a bare socket to a server on loopback, for peers that misbehave: it writes only what it is told to,
/// and reads nothing until it is told to. Only one thread may use it.
class RawHubClient
{
public:
    /// Has the WebSocket opened and the hub's handshake sent. Throws if the server refuses the WebSocket.
    RawHubClient(int port, const std::string& authorization);
    RawHubClient(const RawHubClient&) = delete;
    RawHubClient& operator=(const RawHubClient&) = delete;
    ~RawHubClient();

    /// One frame, masked as a client's must be. False once the connection has gone.
    bool SendFrame(const std::string& text);

    /// All that the server sent, once it has ended the connection; none if it has not within a minute.
    std::optional<std::string> ReadToTheEnd();

private:
    bool Write(const std::string& bytes);

    const int _descriptor;
};

} // namespace Brackenvow::Testing
