#pragma once

#include "net/server/HubEndpoint.h"
#include "shared-data/records/Records.h"

namespace Brackenvow::StandIn
{

/// One hub connection of a signed-in player, and all that the node says on it. It may outlast the connection.
class Line
{
public:
    explicit Line(std::string userId) : UserId(std::move(userId)) {}

    void Open(std::shared_ptr<Net::HubPeer> peer) { _peer = std::move(peer); }
    void Close() { _peer = nullptr; }
    bool IsOpen() const { return _peer != nullptr; }

    /// None tells a player who was in a room to hang up.
    void SendCurrentRoom(const std::optional<RoomCurrentDto>& room);
    void SendState(const RoomStateBundleDto& bundle);
    void SendError(ErrorType type, const std::string& message);

    /// Answers a message that the node will not carry out. Of the refusals for what the client sent together, only
    /// the first is sent: a client that floods the node with bad calls must not have the node flood it back.
    void Refuse(ErrorType type, const std::string& message);
    /// What the client sent together has all been handled.
    void EndBatch() { _hasRefused = false; }

    const std::string UserId;

private:
    void Send(const char* method, Net::HubArgument argument);

    std::shared_ptr<Net::HubPeer> _peer;
    bool _hasRefused = false;
};

using LinePtr = std::shared_ptr<Line>;

} // namespace Brackenvow::StandIn
