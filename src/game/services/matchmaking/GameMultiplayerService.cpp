/*
 * Passes the events of the node and its room client on to the battle, and the battle's actions
 * back to that client. Initialize links the events and tells the matchmaking service that a battle
 * follows; Dispose undoes both.
 */
#include "game/services/matchmaking/GameMultiplayerService.h"

#include "base/TextFormat.h"

#include <fmt/core.h>

namespace Brackenvow
{

namespace
{

// The subscription points at `target`, so it must not outlive that event.
template <class... Args>
Subscription Relay(const Event<Args...>& source, Event<Args...>& target)
{
    return source.Subscribe(&target, &Event<Args...>::Raise);
}

} // namespace

void GameMultiplayerService::Initialize()
{
    // From now on the matchmaking service leaves the soft reconnect to HandleConnectionState;
    // otherwise one Connected could ask for it twice.
    _matchmakingService.SetFollowedByBattle(true);
    _relays += _nodeService.OnChangeNodeConnectionState.Subscribe(this, &GameMultiplayerService::HandleConnectionState);
    _relays += _nodeService.OnEndGame.Subscribe([this](const auto& reward) {
        _reward = reward;
        _logger.OnLogInfo("GameMultiplayerService", fmt::format("Reward is null: {0}", FormatBool(!reward)));
    });

    // Without a room client at this point the room's events are not relayed, though the connection
    // state and the reward still are.
    if (const auto& game = Game())
    {
        _relays += Relay(game->OnChangeRoomState, OnChangeRoomState);
        _relays += Relay(game->OnRoomEvent, OnRoomEvent);
        _relays += Relay(game->OnGameInactivtyKick, OnGameInactivityKick);
        _relays += Relay(game->OnChangeForwardPlayerRef, OnChangeForwardPlayerRef);
        _relays += Relay(game->OnUseCreatureAbility, OnUseCreatureAbility);
    }
}

void GameMultiplayerService::Dispose()
{
    _relays.Clear();
    _matchmakingService.SetFollowedByBattle(false);
}

void GameMultiplayerService::HandleConnectionState(HubConnectionState state)
{
    switch (state)
    {
    case HubConnectionState::Disconnected:
        OnDisconnect.Raise();
        break;
    case HubConnectionState::Connected:
        OnReconnected.Raise();
        _matchmakingService.SoftReconnect();
        break;
    // Has no event of its own, but still reaches the general event below.
    case HubConnectionState::Connecting:
        break;
    case HubConnectionState::Reconnecting:
        OnStartReconnecting.Raise();
        break;
    default:
        // An unknown state leaves here, so the general event is not raised for it.
        throw std::out_of_range("state");
    }
    OnChangeNodeConnectionState.Raise(state);
}

void GameMultiplayerService::SetPlayerState(bool ready)
{
    if (Game())
        Game()->UpdatePlayer({.ReadyForGame = ready});
}

void GameMultiplayerService::ApplyCreatureAbility(const GameApplyCreatureAbilityDto& cast)
{
    if (Game())
        Game()->ApplyCreatureAbility(cast);
}

void GameMultiplayerService::NextTurn()
{
    if (Game())
        Game()->NextTurn();
}

} // namespace Brackenvow
