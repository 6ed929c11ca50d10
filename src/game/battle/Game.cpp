/*
 * Drives the life of one battle's state machine: it enters the preparation state after a short
 * wait, switches to reconnecting on request, and disposes of the controller with the component.
 * States are entered through the factory service, into the one controller held here.
 */
#include "game/battle/Game.h"

#include "base/Waits.h"
#include "game/battle/states/BattleOutcome.h"
#include "game/battle/states/GameOverState.h"
#include "game/battle/states/GamePreparationState.h"
#include "game/battle/states/ReconnectingState.h"
#include "game/foundation/data/CurrentGameData.h"
#include "game/foundation/logging/ICustomLogger.h"
#include "game/foundation/states/StatesFactoryProviderService.h"

namespace Brackenvow
{

Game::Game() = default;

void Game::StartGame()
{
    StartRoutine(StartGameInternal());
}

Routine Game::StartGameInternal()
{
    co_await WaitFrames(4);
    _logger->OnLogInfo("Game:", _currentGameData->GameMode == GameMode::PVE ? "Game has started."
                                                                            : "Multiplayer game has started.");
    _states->Enter<GamePreparationState>(_stateController);
}

void Game::SwtichToReconnectState()
{
    // A game that is decided plays out from its queue, and needs the node no more.
    if (!_outcome->IsDecided && !Current<GameplayStates::ReconnectingState>() && !Current<GameOverState>())
        _states->Enter<GameplayStates::ReconnectingState>(_stateController);
}

void Game::OnDestroy()
{
    // Comes first, so that a start still waiting for its frames cannot enter a state on a disposed
    // controller.
    StopAllRoutines();
    _stateController.Dispose();
}

} // namespace Brackenvow
