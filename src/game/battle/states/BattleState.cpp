/*
 * Gives the battle states their shared steps: registering their factories with a scope, changing
 * to a player's turn, and giving up a battle that cannot go on. EnterTurn looks the player up in
 * the teams, so both sides must have been built by then.
 */
#include "game/battle/states/BattleState.h"

#include "base/TextFormat.h"
#include "game/battle/GameRuntimeData.h"
#include "game/battle/Player.h"
#include "game/battle/states/GameOverState.h"
#include "game/battle/states/GamePreparationState.h"
#include "game/battle/states/GameStartState.h"
#include "game/battle/states/PlayerTurnState.h"
#include "game/battle/states/ReconnectingState.h"
#include "game/battle/states/ScenePreparationState.h"
#include "game/battle/states/ServerEventQueue.h"
#include "game/battle/states/StateRestorationAfterReconnect.h"
#include "game/foundation/states/StatesFactoryProviderService.h"
#include "game/services/matchmaking/GameMultiplayerService.h"

namespace Brackenvow
{

BattleState::BattleState(StateController& stateController, ICustomLogger& logger) : State(stateController, logger) {}

void BattleState::RegisterFactories(Container& scope)
{
    scope.Resolve<StatesFactoryProviderService>()
        .RegisterFactories<GamePreparationState, ScenePreparationState, GameStartState, StateRestorationAfterReconnect,
                           PlayerTurnState, GameplayStates::ReconnectingState, GameOverState>(scope);
}

void BattleState::EnterTurn(const std::string& userId, int turn, TurnEntry entry)
{
    // PlayerTurnState keeps this reference as a member, so the player must live at least as long
    // as the state.
    if (Player* player = RuntimeData->Teams.FindPlayer(userId))
        States->Enter<PlayerTurnState>(Controller, std::ref(*player), turn, entry);
    else
        Abandon("The forward player \"" + userId + "\" is not in this battle. Cannot continue the game.");
}

void BattleState::Abandon(std::string_view reason)
{
    // Nothing here changes the state or stops the caller, so a caller has to return after Abandon.
    // The reply uses this and therefore carries the state's Lifetime().
    Multiplayer->Disconnect({Lifetime(), [this](bool isDone) {
                                 Logger.OnLogError(LogTag(), "Disconnect state: " + std::string(FormatBool(isDone)));
                             }});
    Logger.OnLogError(LogTag(), reason);
}

} // namespace Brackenvow
