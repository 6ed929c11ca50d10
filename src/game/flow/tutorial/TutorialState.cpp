/*
 * Runs the tutorial on _tutorialController, inside one state of the app's controller. OnEnter sets
 * the tutorial mode and enters the first stage, OnUpdate forwards each frame to the stages, and
 * OnExit takes the mode back. The stages report through OnTutorialFinished and OnConnectionLost,
 * and either one leads the outer controller to a menu.
 */
#include "game/flow/tutorial/TutorialState.h"

#include "client-sdk/GameClientManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/views/Signals.h"
#include "game/flow/app/MainMenuState.h"
#include "game/flow/app/Transitions.h"
#include "game/flow/tutorial/PartySelectionTutorialState.h"
#include "game/flow/tutorial/TutorialStepData.h"
#include "game/foundation/data/CurrentGameData.h"
#include "game/foundation/data/TutorialGameData.h"
#include "game/foundation/states/StatesFactoryProviderService.h"
#include "game/foundation/ui/UiIds.h"
#include "game/services/account/AccountService.h"
#include "game/services/session/UserService.h"

namespace Brackenvow
{

TutorialState::TutorialState(StateController& stateController, ICustomLogger& logger) : State(stateController, logger)
{}

void TutorialState::OnEnter()
{
    _userService->Client().Vars().SetTutorialMode(true);
    _world->GetSystem<UI::Signals>().IsBackButtonEnabled = false;
    _currentGameData->IsTutorial = true;
    _currentGameData->GameMode = GameMode::PVE;
    ShowViews(true);
    _factoryProviderService->Enter<PartySelectionTutorialState>(_tutorialController);

    // A finished tutorial stands on loaded menu scenes, so EnterMenu is enough; a lost connection
    // may come from the battle, so LoadMenu brings the scenes back first.
    WhileCurrent += _tutorialGameData->OnTutorialFinished.Subscribe(this, &TutorialState::OnTutorialFinished);
    WhileCurrent += _tutorialGameData->OnConnectionLost.Subscribe(
        [this] { Transitions(*_factoryProviderService, Controller).LoadMenu({}, /*lostConnection=*/true); });
}

void TutorialState::OnUpdate(float deltaTime)
{
    _tutorialController.Update(deltaTime);
    // Matchmaking gives up by entering the menu on whichever machine it runs on.
    if (_tutorialController.Current<MainMenuState>())
        EnterMenu();
}

void TutorialState::OnTutorialFinished()
{
    // If the status cannot be stored, the worst that follows is that the tutorial is offered once more.
    _accountService->SetTutorialState(
        true, {Lifetime(), [this](const AccountDto&) { EnterMenu(); }, [this] { EnterMenu(); }});
    // Done without waiting for the reply, and again in OnExit; a second run writes the same
    // values.
    RestoreMatch();
    ShowViews(false);
    if (!_userService->IsAuthorized())
        EnterMenu();
}

void TutorialState::EnterMenu()
{
    // Controller is the outer machine, so this replaces the whole tutorial and not just its
    // current stage.
    Transitions(*_factoryProviderService, Controller).EnterMenu();
    _world->GetSystem<UI::Signals>().Send(_userService->IsAuthorized() ? UiIds::Signals::OpenMenu
                                                                       : UiIds::Signals::GoToLogin);
}

void TutorialState::RestoreMatch()
{
    // Puts the creature setups back from _initializationGameData, so those of the tutorial do not
    // reach the next match.
    _currentGameData->IsTutorial = false;
    _currentGameData->PlayerCreatureInitializations = _initializationGameData->PlayerCreatureInitializations;
    _currentGameData->EnemyCreatureInitializations = _initializationGameData->EnemyCreatureInitializations;
}

void TutorialState::ShowViews(bool areShown)
{
    if (const Handle<GameObject> views = FindTaggedObject(*_world, UiIds::SharedTutorial::TutorialViews))
        views->SetActive(areShown);
}

void TutorialState::OnExit()
{
    _world->GetSystem<UI::Signals>().IsBackButtonEnabled = true;
    _userService->Client().Vars().SetTutorialMode(false);
    // The stages go before RestoreMatch, so that nothing they write to the match on the way out is
    // left.
    _tutorialController.Dispose();
    RestoreMatch();
    ShowViews(false);
}

} // namespace Brackenvow
