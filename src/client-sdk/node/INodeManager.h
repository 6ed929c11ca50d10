#pragma once

#include "client-sdk/UserPtr.h"
#include "client-sdk/node/IGameClientService.h"
#include "net/hub/HubConnectionState.h"

namespace Brackenvow::Sdk
{

/// The way to the game nodes: their list, and at most one hub connection. It exists while a user is signed in.
///
/// The operations that take a token hold their thread, possibly until a subscriber has been to the main thread and
/// back, so the main thread must not call them. They throw on failure. Cancelling one of the hub's operations gives up
/// the whole connection. Events are raised on the hub thread or on the thread of the operation, which waits for them.
class INodeManager : public ISdkService
{
public:
    virtual HubConnectionState NodeConnectionState() const = 0;
    /// The last node list.
    virtual std::optional<ServerBundleDto> ServerState() const = 0;
    /// The in-room client, from just before a connection's first Connected report until the connection ends.
    virtual std::shared_ptr<IGameClientService> Game() const = 0;

    virtual void SetAccount(UserPtr account) = 0;

    /// Connects and asks for a room. False when the node cannot be reached, or there is a connection already.
    virtual bool StartGame(const std::string& ipAddress, int port, const StartGameDto& model,
                           const CancellationToken& token = {}) = 0;
    /// Asks to rejoin the player's room, connecting first if there is no connection.
    virtual void TryToReconnect(const std::string& ipAddress, int port, const CancellationToken& token = {}) = 0;
    /// Leaves the room, which surrenders a running game. It does not wait, and throws without an active connection.
    virtual void EndGame() = 0;
    /// Always true. A subscriber on the hub thread may call it.
    virtual bool Disconnect(const CancellationToken& token = {}) = 0;

    /// A successful answer becomes `ServerState`.
    virtual RequestPtr<ServerBundleDto> GetServerState() = 0;
    /// Fetches the list and pings each node in turn. One that does not answer keeps the ping it came with.
    virtual ServerBundleDto GetServerStatePing(const CancellationToken& token = {}) = 0;
    /// Whether the node still has a game of the player's. False too when it does not answer.
    virtual bool CheckCurrentGame(const std::string& ipAddress, int port, const CancellationToken& token = {}) = 0;

    /// Nothing is sent to a node before the subscribers have returned from its first Connected, and without a
    /// subscriber there is no in-room client. One that waits for another thread must stop when the token is cancelled.
    Event<HubConnectionState, const CancellationToken&> OnChangeNodeConnectionState;
    /// True once a start or a rejoin has been asked for; none after every change of state and after `Disconnect`.
    Event<std::optional<bool>> OnChangeNodeConnection;
    Event<const ServerBundleDto&> OnChangeServerState;
    /// None when the player has no room.
    Event<const std::optional<RoomCurrentDto>&> OnChangeRoom;
    Event<const std::optional<ServerErrorDto>&> OnRoomError;
    /// `Disconnect` has begun.
    Event<> OnRoomDisconnect;
    /// The local player's reward, inside a unit of the in-room client, to those who had subscribed when that was made.
    Event<const std::optional<RoomStateActionRecieveReward>&> OnEndGame;
};

} // namespace Brackenvow::Sdk
