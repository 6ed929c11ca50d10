#pragma once

#include "base/Reply.h"
#include "client-sdk/node/INodeManager.h"
#include "game/services/backend/ClientService.h"
#include "game/services/node/GameClientService.h"

namespace Brackenvow::SDKWrappers
{

/// The connection to a game node, with its events on the main thread.
class NodeService final : public ClientService
{
public:
    NodeService(ICustomLogger& logger, UserService& userService);

    /// Null while no node is connected. It stays the same through a reconnection.
    const std::shared_ptr<GameClientService>& Game() const { return _game; }

    HubConnectionState NodeConnectionState() const;
    std::optional<ServerBundleDto> ServerState() const;

    /// Answers whether the node was reached and asked for a room.
    void StartGame(const std::string& ipAddress, int port, const StartGameDto& model, Reply<bool> reply);
    void GetServerState(Reply<const ServerBundleDto&> reply);
    /// The nodes, each with its measured ping.
    void GetServerStatePing(Reply<const ServerBundleDto&> reply);

    /// Leaves the room. It and `Disconnect` answer true, or fail.
    void EndGame(Reply<bool> reply = {});
    void Disconnect(Reply<bool> reply = {});

    /// Answers whether that node still has a game of the player's.
    void CheckCurrentGame(const std::string& ipAddress, int port, Reply<bool> reply);

    /// Answers once the node has been asked. How that went shows in its events.
    void TryToReconnect(const std::string& ipAddress, int port, Reply<> reply = {});

    Event<const std::optional<ServerErrorDto>&> OnRoomError;
    /// The local player's reward.
    Event<const std::optional<RoomStateActionRecieveReward>&> OnEndGame;
    /// `Game` is there on Connected, and gone on Disconnected.
    Event<HubConnectionState> OnChangeNodeConnectionState;
    Event<const ServerBundleDto&> OnChangeServerState;
    /// None when the player has no room.
    Event<const std::optional<RoomCurrentDto>&> OnChangeRoom;

private:
    void Initialize(bool isAuthorized);
    void HandleConnectionState(HubConnectionState state);
    void DropGame();

    template <class Argument>
    void Relay(const Event<Argument>& source, Event<Argument>& target);

    /// Runs `operation(nodeManager, token)` on a worker, if a user is signed in.
    template <class Operation, class Result>
    void Call(std::string tag, Operation operation, Reply<Result> reply);

    std::shared_ptr<GameClientService> _game;
    Subscriptions _nodeEvents;
    Subscription _signIns;
};

} // namespace Brackenvow::SDKWrappers
