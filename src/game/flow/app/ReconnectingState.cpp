/*
 * Lets the player settle an unfinished game. The popup's two replies both lead to
 * StartReconnecting and differ only in the abandon flag, which is read once the game has been
 * found. A rejoined game then either has its match restored and its battle loaded, or is ended
 * through the node, with retries. Failing to find the game and finishing the abandonment share one
 * way out: the session is deleted and the menu entered.
 */
#include "game/flow/app/ReconnectingState.h"

#include "base/Waits.h"
#include "game/flow/app/RoomTypes.h"
#include "game/flow/app/Transitions.h"
#include "game/foundation/data/PopupsData.h"
#include "game/foundation/localization/LocalizationService.h"
#include "game/foundation/states/StatesFactoryProviderService.h"
#include "game/foundation/ui/RaisePopup.h"
#include "game/menus/popups/ReconnectPopup.h"
#include "game/services/matchmaking/MatchmakingService.h"

namespace Brackenvow::AppStates
{

namespace
{
constexpr double SecondsBetweenAttemptsToLeave = 1;
}

ReconnectingState::ReconnectingState(StateController& stateController, ICustomLogger& logger, Container& container)
    : State(stateController, logger), _container(container)
{}

void ReconnectingState::OnEnter()
{
    // The player has already chosen in the popup by the time the overlay shows, and this state
    // listens for no cancel signal.
    _overlay.SetCancelButtonActive(false);
    RaisePopup::RaiseWithArgs<ReconnectPopup>(_container, _popupsData->GetPopup("reconnect"),
                                              Reply<>(Lifetime(), [this] { StartReconnecting(/*abandon=*/false); }),
                                              Reply<>(Lifetime(), [this] { StartReconnecting(/*abandon=*/true); }));
}

void ReconnectingState::OnExit()
{
    _overlay.Hide();
    _overlay.SetCancelButtonActive(true);
}

void ReconnectingState::StartReconnecting(bool abandon)
{
    // Only the first reply counts. A second one would subscribe to the events again and could
    // change the choice halfway through.
    if (std::exchange(_hasChosen, true))
        return;
    _isAbandoned = abandon;
    // Subscribed before the reconnect is tried, so that its outcome cannot be missed.
    WhileCurrent += _matchmakingService->OnGameFound.Subscribe(this, &ReconnectingState::OnGameFound);
    WhileCurrent += _matchmakingService->OnGameNotFound.Subscribe(this, &ReconnectingState::OnGameNotFound);

    _overlay.Show(SearchOverlay::Kind::Matchmaking);
    _overlay.SetTitle("ID_RECONNECTING_TITLE");
    _overlay.SetMessage(abandon ? "ID_RECONNECTING_ABANDONING" : "ID_RECONNECTING_REJOINING");

    // False means that there was no session to reconnect with. No event is awaited in that case,
    // and the player goes to the menu directly.
    if (!_matchmakingService->TryToHardReconnect())
    {
        OnGameNotFound();
        Logger.OnLogError(LogTag(), "Hard reconnect failed. No session data found");
    }
}

void ReconnectingState::OnGameNotFound()
{
    // Forgotten first, or the menu would ask the node about it again.
    _matchmakingService->DeleteLastSession();
    Transitions(*_factoryProviderService, Controller).EnterMenu();
}

void ReconnectingState::OnGameFound()
{
    if (_isAbandoned)
        AbandonGame();
    else
        LoadIntoGame();
}

void ReconnectingState::LoadIntoGame()
{
    // Has to come first, because the mode and chapter read below are those of the restored match.
    RestoreCurrentMatch();
    const CurrentGameData& match = *_currentGameData;
    Transitions(*_factoryProviderService, Controller)
        .LoadBattle(match, match.GameMode == GameMode::PVE
                               ? match.SelectedChapter->ChapterLevelEnvironment
                               : DrawPvpEnvironment(match, *_matchmakingService->Game()->Room()));
}

void ReconnectingState::RestoreCurrentMatch()
{
    // A last session must exist at this point, since value() throws on an empty optional.
    const SessionData& session = _matchmakingService->LastSession().value();
    CurrentGameData& match = *_currentGameData;
    match.IsTutorial = false;
    match.GameMode = GameModeOf(session.RoomType);

    // A session without a chapter or level looks up -1 instead. If either lookup finds nothing,
    // the selection stays as it was.
    const auto chapter = _chapters->FindChapter(session.ChapterId.value_or(-1));
    if (const auto mission = chapter ? chapter->FindMission(session.LevelId.value_or(-1)) : nullptr)
    {
        // The chapters container and the current match are updated together, so both name the same
        // chapter and mission.
        _chapters->SelectedChapter = match.SelectedChapter = chapter;
        _chapters->SelectedMission = match.MissionData = mission;
    }
}

void ReconnectingState::AbandonGame()
{
    // The flag in the reply is ignored: any answer from the node counts as having left.
    const auto onLeft = [this](bool) {
        Logger.OnLogInfo(LogTag(), "Successfully abandoned the game");
        OnGameNotFound();
    };
    // A failed request goes to AbandonAgain, which calls back here after a pause, so the attempts
    // continue for as long as the node service still has the game.
    _nodeService->EndGame({Lifetime(), onLeft, [this] { StartRoutine(AbandonAgain()); }});
}

Routine ReconnectingState::AbandonAgain()
{
    Logger.OnLogError(LogTag(), "Failed to abandon the game");
    co_await Delay(SecondsBetweenAttemptsToLeave);

    // Once the connection has been given up, the node ends the game by itself.
    if (_nodeService->Game())
        AbandonGame();
    else
        OnGameNotFound();
}

} // namespace Brackenvow::AppStates
