/*
 * Waits out a lost connection and then routes the battle by what the room says. Entering empties
 * the event queue, marks it as waiting for the room's state and listens for the reconnection,
 * which ends in abandonment, the start state or a resumed turn.
 */
#include "game/battle/states/ReconnectingState.h"

#include "game/battle/GameRuntimeData.h"
#include "game/battle/states/GameStartState.h"
#include "game/battle/states/ServerEventQueue.h"
#include "game/foundation/states/StatesFactoryProviderService.h"
#include "game/services/matchmaking/GameMultiplayerService.h"
#include "shared-data/rules/IGamePlayRoom.h"

namespace Brackenvow::GameplayStates
{

void ReconnectingState::OnEnter()
{
    Logger.OnLogInfo(LogTag(), "Waiting for reconnection...");
    // Empties the whole queue, turn changes and game ends included, not just casts.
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
    // The battle has yet to build its sides, and will leave this state when it does.
    if (!RuntimeData->Room)
        return;
    // A room still waiting for players has no turn to resume.
    if (room->State()->State == GameRoomState::WaitingPlayers)
        return States->Enter<GameStartState>(Controller);
    EnterTurn(room->State()->ForwardPlayerId, room->State()->Turn, TurnEntry::Resumed);
}

} // namespace Brackenvow::GameplayStates
