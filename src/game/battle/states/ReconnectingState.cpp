#include "game/battle/states/ReconnectingState.h"

#include "game/battle/states/ServerEventQueue.h"
#include "game/services/matchmaking/GameMultiplayerService.h"
#include "shared-data/rules/IGamePlayRoom.h"

namespace Brackenvow::GameplayStates
{

void ReconnectingState::OnEnter()
{
    Logger.OnLogInfo(LogTag(), "Waiting for reconnection...");
    Queue->ResetAbilityExecutions();
    Queue->AwaitsRoomState = true;
    WhileCurrent += Multiplayer->OnReconnected.Subscribe(this, &ReconnectingState::OnReconnected);
}

void ReconnectingState::OnReconnected()
{
    Logger.OnLogInfo(LogTag(), "Reconnected at room.");
    const auto room = Multiplayer->Room();
    if (!room)
        return Abandon("Room is null after connection. Cannot continue the game.");
    EnterTurn(room->State()->ForwardPlayerId, room->State()->Turn, TurnEntry::Resumed);
}

} // namespace Brackenvow::GameplayStates
