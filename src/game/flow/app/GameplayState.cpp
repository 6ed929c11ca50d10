/*
 * Ties a battle to the connection it is played over. Entry subscribes to the multiplayer service
 * and starts the battle once the node is connected; each update then ticks it. Connection events
 * show or hide one shared view, switch the battle to its reconnect state, or raise a popup whose
 * reply leads back to the menu. The battle's current state decides whether a lost connection still
 * matters, and the inactivity flag keeps a later disconnect from raising a second popup.
 */
#include "game/flow/app/GameplayState.h"

#include "base/Waits.h"
#include "engine/ui/views/Signals.h"
#include "engine/ui/views/Tag.h"
#include "engine/ui/views/View.h"
#include "game/battle/Game.h"
#include "game/battle/states/GameOverState.h"
#include "game/battle/states/PlayerTurnState.h"
#include "game/flow/app/Transitions.h"
#include "game/foundation/data/CurrentGameData.h"
#include "game/foundation/data/PopupsData.h"
#include "game/foundation/localization/LocalizationService.h"
#include "game/foundation/states/StatesFactoryProviderService.h"
#include "game/foundation/ui/RaisePopup.h"
#include "game/foundation/ui/UiIds.h"
#include "game/menus/popups/InfoPopup.h"
#include "game/menus/popups/LostConnectionPopupUI.h"
#include "game/services/matchmaking/GameMultiplayerService.h"

namespace Brackenvow
{

namespace
{

RedirectTo PageAfter(GameMode mode)
{
    switch (mode)
    {
    case GameMode::PVE:
        return RedirectTo::LevelSelection;
    case GameMode::PVPRegular:
    case GameMode::PVPRanked:
        return RedirectTo::PvpModeSelection;
    case GameMode::PveDailyMission:
        return RedirectTo::ChapterSelection;
    }
    // A mode without a case above asks for no particular page, and the menu then sends no page
    // signal.
    return RedirectTo::None;
}

} // namespace

GameplayState::GameplayState(StateController& stateController, ICustomLogger& logger, Container& container)
    : State(stateController, logger), _container(container)
{}

void GameplayState::OnEnter()
{
    WhileCurrent +=
        _world->GetSystem<UI::Signals>().Listen(UiIds::Signals::GoToMenu, [this] { LoadBackToMenu(false); });
    // The view may be missing from the scene, which is why its uses test the handle first.
    _connectionLostView = UI::Find<UI::View>(*_world, UiIds::Views::LostConnection);

    WhileCurrent += _multiplayerService->OnStartReconnecting.Subscribe(this, &GameplayState::StartReconnecting);
    WhileCurrent += _multiplayerService->OnReconnected.Subscribe(this, &GameplayState::OnReconnected);
    WhileCurrent += _multiplayerService->OnDisconnect.Subscribe(this, &GameplayState::OnDisconnected);
    WhileCurrent += _multiplayerService->OnGameInactivityKick.Subscribe(this, &GameplayState::InactivityKick);

    // The node let go while the scenes were loading.
    if (!_multiplayerService->Room())
        return OnDisconnected();

    // This is not reached when the room is already gone: the player then gets the disconnect popup
    // and the battle is not started.
    StartRoutine(StartWhenConnected());
    // The battle can end while the connection view is up, so each change of its state is a chance
    // to take the view down.
    WhileCurrent += _game->RegisterOnStateChanged([this] { TryHideConnectionView(); });
}

Routine GameplayState::StartWhenConnected()
{
    // A battle that began while the hub is away would report ready to nobody.
    const auto isAway = [this] { return _multiplayerService->NodeConnectionState() != HubConnectionState::Connected; };
    if (isAway() && _connectionLostView)
        _connectionLostView->Show();
    // When the hub is connected from the start, the view is not shown here and the wait has
    // nothing to hold for.
    co_await WaitWhile(isAway);
    HideConnectionView();
    _game->StartGame();
}

void GameplayState::OnUpdate(float deltaTime)
{
    _game->Tick(deltaTime);
}

void GameplayState::OnExit()
{
    HideConnectionView();
    _multiplayerService->DeleteSessionData();
}

void GameplayState::OnApplicationPause(bool hasFocus)
{
    // Only a battle that could be resumed is worth saving: one that is not PVE, is not over, and
    // was not ended for inactivity. Losing focus is the moment to do it, as the application may
    // not come back.
    if (!hasFocus && !_kickedOfInactivity && _currentGameData->GameMode != GameMode::PVE && !IsGameOver())
        _multiplayerService->SaveSessionData();
}

bool GameplayState::IsGameOver() const
{
    return dynamic_cast<const GameOverState*>(_game->CurrentState()) != nullptr;
}

bool GameplayState::IsLeaving() const
{
    // The cast gives null outside the player's turn, and then only a finished battle counts as
    // leaving. During the turn, the turn state itself says whether a lost connection should still
    // be reported.
    const auto* turn = dynamic_cast<const PlayerTurnState*>(_game->CurrentState());
    return IsGameOver() || (turn && !turn->LostConnectionAvailable());
}

bool GameplayState::IsConnectionViewShown() const
{
    return _connectionLostView && _connectionLostView->IsShown();
}

void GameplayState::HideConnectionView()
{
    if (IsConnectionViewShown())
        _connectionLostView->Hide();
}

void GameplayState::StartReconnecting()
{
    Logger.OnLogInfo(LogTag(), "StartReconnecting");
    // A visible view means the break is already being handled, so a repeated event does not switch
    // the battle's state again. StartWhenConnected shows the same view, so a battle still waiting
    // to start is not switched either.
    if (IsConnectionViewShown())
        return;
    if (_connectionLostView)
        _connectionLostView->Show();
    _game->SwtichToReconnectState();
}

void GameplayState::OnReconnected()
{
    Logger.OnLogInfo(LogTag(), "OnReconnected");
    if (IsConnectionViewShown())
        Logger.OnLogInfo(LogTag(), "OnReconnected: connectionLostView.isShowing || connectionLostView.isVisible");
    HideConnectionView();
}

void GameplayState::OnDisconnected()
{
    // Whatever else is on the screen, nothing is reconnecting any more.
    HideConnectionView();
    // A disconnect is expected after the battle has ended, and after an inactivity kick the player
    // already has a popup to answer.
    if (IsLeaving() || _kickedOfInactivity)
        return;

    Logger.OnLogInfo(LogTag(), "OnDisconnected");
    RaisePopup::RaiseWithArgs<LostConnectionPopupUI>(_container, _currentGameData->LostConnectionPopupLink,
                                                     Reply<>(Lifetime(), [this] { LoadBackToMenu(true); }));
}

void GameplayState::InactivityKick()
{
    if (IsLeaving())
        return;

    HideConnectionView();
    // Set before the popup is raised, so that a disconnect that follows the kick stays silent and
    // the session is not saved on a loss of focus.
    _kickedOfInactivity = true;
    RaisePopup::RaiseWithArgs<InfoPopup>(
        _container, _popupsData->GetPopup("info"), _localizationService->GetText("ID_GAME_INACTIVITY"),
        _localizationService->GetText("ID_CONTINUE_TEXT"), Reply<>(Lifetime(), [this] { LoadBackToMenu(false); }));
}

void GameplayState::TryHideConnectionView()
{
    if (IsGameOver())
        HideConnectionView();
}

void GameplayState::LoadBackToMenu(bool lostConnection)
{
    Transitions(*_factoryProviderService, Controller).LoadMenu({PageAfter(_currentGameData->GameMode)}, lostConnection);
}

} // namespace Brackenvow
