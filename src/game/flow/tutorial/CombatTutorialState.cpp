/*
 * Runs the tutorial's battle and lays hints over it. OnEnter starts the game; OnUpdate ticks it
 * and compares WantsHints with _isHinting, so hints change only when that answer does. The battle
 * is left in two ways: GoToMenu records the result and loads the menu scenes for the next stage,
 * and a lost connection raises a popup whose reply tells TutorialState through OnConnectionLost.
 */
#include "game/flow/tutorial/CombatTutorialState.h"

#include "engine/scene/World.h"
#include "engine/ui/views/Popup.h"
#include "game/battle/Game.h"
#include "game/battle/GameRuntimeData.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/battle/states/GameOverState.h"
#include "game/battle/states/PlayerTurnState.h"
#include "game/flow/app/Transitions.h"
#include "game/flow/tutorial/CreatureMenuTutorialState.h"
#include "game/foundation/data/CurrentGameData.h"
#include "game/foundation/data/TutorialGameData.h"
#include "game/foundation/states/StatesFactoryProviderService.h"
#include "game/foundation/ui/RaisePopup.h"
#include "game/foundation/ui/UiIds.h"
#include "game/menus/popups/LostConnectionPopupUI.h"
#include "game/services/matchmaking/GameMultiplayerService.h"

namespace Brackenvow
{

namespace
{

// Exclusive: with 3, hints are given while CurrentTurn is 2 or lower.
constexpr int FirstTurnWithoutHints = 3;

}

CombatTutorialState::CombatTutorialState(StateController& stateController, ICustomLogger& logger, Container& container)
    : TutorialStage(stateController, logger), _container(container)
{}

void CombatTutorialState::OnEnter()
{
    // The node let go while the scenes were loading.
    if (!_multiplayerService->Room())
        return OnDisconnect();

    _game->StartGame();
    Listen(UiIds::Signals::GoToMenu, [this] { StartNextTutorialStep(); });
    WhileCurrent += _multiplayerService->OnDisconnect.Subscribe(this, &CombatTutorialState::OnDisconnect);
}

void CombatTutorialState::OnUpdate(float deltaTime)
{
    _game->Tick(deltaTime);
    MakeWayForPopups();
    if (WantsHints() == _isHinting)
        return;
    _isHinting = !_isHinting;

    // How to cast comes first, and after each cast how the turn goes on. That last hint stays for the rest of the
    // battle, with the fade lifted.
    using namespace UiIds::CombatTutorial;
    if (_isHinting)
    {
        // The exchange returns the old flag: false for the first hint, which picks FirstStepText,
        // and true for each later one, which picks SecondStepText.
        _isSecondStep = std::exchange(_hasShownFirstStep, true);
        ShowHint({AbilityCardsUI, _isSecondStep ? SecondStepText : FirstStepText});
    }
    else if (_isSecondStep)
        ShowFade(false);
    else
        HideHint();
}

bool CombatTutorialState::WantsHints() const
{
    // The fade lies over popups too, so it must make way for them.
    if (!_game->Current<PlayerTurnState>() || _game->GetWorld().FindComponent<UI::Popup>())
        return false;
    const auto isCasting = [](const auto& creature) { return creature->IsCreatureInAbilityExecutingState(); };
    return !_runtimeData->IsEnemyTurn.Value() && _runtimeData->CurrentTurn.Value() < FirstTurnWithoutHints &&
           std::ranges::none_of(_runtimeData->CurrentPlayerCreatures(), isCasting);
}

void CombatTutorialState::OnDisconnect()
{
    // After the game is over, or while the turn rules the popup out, the disconnect is ignored.
    // With neither state current, the popup is raised.
    const auto* turn = _game->Current<PlayerTurnState>();
    if (_game->Current<GameOverState>() || (turn && !turn->LostConnectionAvailable()))
        return;
    RaisePopup::RaiseWithArgs<LostConnectionPopupUI>(
        _container, _currentGameData->LostConnectionPopupLink,
        Reply<>(Lifetime(), [this] { _tutorialGameData->OnConnectionLost.Raise(); }));
}

void CombatTutorialState::StartNextTutorialStep()
{
    const auto isAlive = [](const auto& creature) { return creature->IsAlive(); };
    // A win needs a surviving creature on the player's side, so a battle in which both teams fall
    // counts as lost. CreatureMenuTutorialState picks its opening words by this flag.
    _tutorialGameData->HasWonBattle = std::ranges::none_of(_runtimeData->Teams.EnemyCreatures(), isAlive) &&
                                      std::ranges::any_of(_runtimeData->Teams.PlayerCreatures(), isAlive);
    // Takes the factories and the controller instead of this, because it runs once LoadingState
    // has replaced this state.
    const auto next = [&factories = *_factoryProviderService, &controller = Controller] {
        factories.Enter<CreatureMenuTutorialState>(controller);
    };
    Transitions(*_factoryProviderService, Controller).LoadMenuScenes(next, /*lostConnection=*/false);
}

} // namespace Brackenvow
