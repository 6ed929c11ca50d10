#pragma once

#include "base/ScopeHooks.h"
#include "game/services/matchmaking/MatchmakingService.h"

namespace Brackenvow
{

/// The battle's view of its node and room. The battle's scope owns it. Main thread only.
class GameMultiplayerService final : public IInitializable, public IDisposable
{
public:
    GameMultiplayerService(ICustomLogger& logger, SDKWrappers::NodeService& nodeService,
                           MatchmakingService& matchmakingService)
        : _logger(logger), _nodeService(nodeService), _matchmakingService(matchmakingService)
    {}

    /// Follows the room client that exists now.
    void Initialize() override;
    void Dispose() override;

    HubConnectionState NodeConnectionState() const { return _nodeService.NodeConnectionState(); }

    /// Both are null once the node has disconnected. Whoever needs the room after that keeps a pointer.
    const std::shared_ptr<SDKWrappers::GameClientService>& Game() const { return _nodeService.Game(); }
    std::shared_ptr<IGamePlayRoom> Room() const { return Game() ? Game()->Room() : nullptr; }

    /// The local player's, from the end of the game on.
    const std::optional<RoomStateActionRecieveReward>& Reward() const { return _reward; }

    // The node answers these through the room's events. Without a connection they are dropped.
    void SetPlayerState(bool ready);
    void ApplyCreatureAbility(const GameApplyCreatureAbilityDto& cast);
    void NextTurn();

    /// Surrenders.
    void EndGame(Reply<bool> reply = {}) { _nodeService.EndGame(std::move(reply)); }
    void Disconnect(Reply<bool> reply = {}) { _nodeService.Disconnect(std::move(reply)); }

    void SaveSessionData() { _matchmakingService.SaveLastSession(); }
    void DeleteSessionData() { _matchmakingService.DeleteLastSession(); }

    Event<> OnStartReconnecting;
    Event<> OnReconnected;
    Event<> OnDisconnect;
    Event<> OnGameInactivityKick;
    /// After the event above that goes with the state.
    Event<HubConnectionState> OnChangeNodeConnectionState;
    Event<GameRoomState> OnChangeRoomState;
    /// After each state of the room has been applied.
    Event<RoomStateEventType> OnRoomEvent;
    Event<const PlayerPtr&> OnChangeForwardPlayerRef;
    Event<const CreaturePtr&, const Sdk::PhaseTargets&, const AbilityPtr&, int> OnUseCreatureAbility;

private:
    void HandleConnectionState(HubConnectionState state);

    ICustomLogger& _logger;
    SDKWrappers::NodeService& _nodeService;
    MatchmakingService& _matchmakingService;
    std::optional<RoomStateActionRecieveReward> _reward;
    Subscriptions _relays;
};

} // namespace Brackenvow
