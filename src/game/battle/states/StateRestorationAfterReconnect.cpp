#include "game/battle/states/StateRestorationAfterReconnect.h"

#include "game/battle/GameRuntimeData.h"
#include "shared-data/rules/IGamePlayRoom.h"

namespace Brackenvow
{

void StateRestorationAfterReconnect::OnEnter()
{
    // The turn announces its number, its time and its side to the views.
    const auto room = RuntimeData->Room->State();
    EnterTurn(room->ForwardPlayerId, room->Turn, TurnEntry::Resumed);
}

} // namespace Brackenvow
