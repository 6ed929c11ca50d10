/*
 * Guides the player through picking a party and starting the battle. Entering raises the fade and
 * sends the view signal, the view's OnVisible brings the first hint, and OnUpdate brings the
 * second once the party is ready. The StartGame signal then hands over to MatchmakingState.
 */
#include "game/flow/tutorial/PartySelectionTutorialState.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/views/ViewContainer.h"
#include "game/flow/app/MatchmakingState.h"
#include "game/foundation/data/CurrentGameData.h"
#include "game/foundation/states/StatesFactoryProviderService.h"
#include "game/foundation/ui/UiIds.h"
#include "game/menus/party/PartySelectionView.h"

namespace Brackenvow
{

PartySelectionTutorialState::PartySelectionTutorialState(StateController& stateController, ICustomLogger& logger)
    : TutorialStage(stateController, logger)
{}

void PartySelectionTutorialState::OnEnter()
{
    Listen(UiIds::Signals::StartGame, [this] { OnStartGame(); });
    // From the start, or the top bar could be used while the camera is on its way.
    ShowFade(true);
    Send(UiIds::Signals::GoToPartySelectionView);
    WhileCurrent += _partySelectionView->GetObject().GetComponent<UI::ViewContainer>()->OnVisible.Subscribe(
        this, &PartySelectionTutorialState::OnViewShow);
}

void PartySelectionTutorialState::OnViewShow()
{
    ShowHint(UiIds::PartySelectionTutorial::CardSelection);
}

void PartySelectionTutorialState::OnUpdate(float)
{
    MakeWayForPopups();
    // _step only moves forward, so the second hint is shown once, even if IsReady turns false and
    // true again.
    if (_step != Steps::CardSelection || !_partySelectionView->IsReady())
        return;
    _step = Steps::StartGame;
    ShowHint(UiIds::PartySelectionTutorial::StartGame);
}

void PartySelectionTutorialState::OnStartGame()
{
    // Written before matchmaking is entered: Transitions::LoadBattle reads IsTutorial to choose
    // CombatTutorialState over GameplayState.
    _currentGameData->GameMode = GameMode::PVE;
    _currentGameData->IsTutorial = true;
    _factoryProviderService->Enter<MatchmakingState>(Controller);
}

} // namespace Brackenvow
