/*
 * Runs a search from the first overlay to the battle or back to the menu. Matches between players
 * get a short preparation before the room is requested; other matches request it at once.
 * Meanwhile, updates ping the backend, and a failed ping sets a deadline that ends the state. The
 * service's events either load the battle or trigger another attempt, up to a limit. The finding
 * state records whether the service has a search to cancel, both for the cancel button and on
 * exit.
 */
#include "game/flow/app/MatchmakingState.h"

#include "base/Scheduler.h"
#include "base/Waits.h"
#include "engine/ui/views/Signals.h"
#include "game/flow/app/RoomTypes.h"
#include "game/flow/app/Transitions.h"
#include "game/foundation/data/PopupsData.h"
#include "game/foundation/localization/LocalizationService.h"
#include "game/foundation/states/StatesFactoryProviderService.h"
#include "game/foundation/ui/RaisePopup.h"
#include "game/foundation/ui/UiIds.h"
#include "game/menus/popups/InfoPopup.h"
#include "game/services/matchmaking/MatchmakingService.h"
#include "game/services/node/PingService.h"

namespace Brackenvow
{

namespace
{

constexpr double PreparationSeconds = 3;
constexpr double SecondsBetweenPings = 3;
constexpr double SecondsBetweenCancels = 2;
constexpr double SecondsToReadNoConnection = 1;
constexpr double SecondsBetweenAttempts = 1;
constexpr int MaxAttempts = 5;

} // namespace

MatchmakingState::MatchmakingState(StateController& stateController, ICustomLogger& logger, Container& container)
    : State(stateController, logger), _container(container)
{}

bool MatchmakingState::IsBetweenPlayers() const
{
    const GameRoomType type = RoomTypeOf(*_currentGameData);
    return type == GameRoomType::Pvp || type == GameRoomType::PvpRank;
}

void MatchmakingState::OnEnter()
{
    WhileCurrent += _matchmakingService->OnGameFound.Subscribe(this, &MatchmakingState::OnGameFound);
    WhileCurrent += _matchmakingService->OnGameNotFound.Subscribe(this, &MatchmakingState::OnGameNotFound);

    _overlay.Show(IsBetweenPlayers() ? SearchOverlay::Kind::Matchmaking : SearchOverlay::Kind::Loader);
    _overlay.SetTitle("ID_MATCHMAKING_TITLE");
    WhileCurrent += _signals->Listen(UiIds::Signals::CancelMatchmaking, [this] { CancelMatchmaking(); });

    if (IsBetweenPlayers())
    {
        StartRoutine(StartWithDelay());
    }
    else
    {
        _overlay.SetMessage("ID_MATCHMAKING_LOOKING");
        RequestRoom();
    }
    // The first ping goes out on entry, so a missing connection can show up during the
    // preparation.
    Ping();
}

Routine MatchmakingState::StartWithDelay()
{
    _overlay.SetMessage("ID_MATCHMAKING_PREPARING");
    co_await Delay(PreparationSeconds);
    // A ping failed during the preparation. OnUpdate is taking the player back to the menu, so no
    // room is requested.
    if (_cancelMatchmakingTime)
        co_return;
    _overlay.SetMessage("ID_MATCHMAKING_OPPONENT_SEARCH_TEXT");
    RequestRoom();
}

void MatchmakingState::RequestRoom()
{
    const CurrentGameData& match = *_currentGameData;
    const GameRoomType type = RoomTypeOf(match);
    // From here on, cancelling or leaving has to go through the service.
    _findingGameState = FindingGameState::Finding;
    // These rooms are not tied to a chapter and level. The other types read both from the match,
    // so SelectedChapter and MissionData must be set by then.
    if (type == GameRoomType::Tutorial || type == GameRoomType::PveDailyMission)
        _matchmakingService->StartMatchmaking(type, std::nullopt, std::nullopt, true);
    else
        _matchmakingService->StartMatchmaking(type, match.SelectedChapter->Number, match.MissionData->Level, true);
}

void MatchmakingState::OnUpdate(float)
{
    // Once the deadline is set, pinging stops and only the return to the menu is left. For
    // example, a ping that fails at 40 seconds sets the deadline to 41, and the first update after
    // that leaves.
    if (_cancelMatchmakingTime && _scheduler->Time() > *_cancelMatchmakingTime)
        ReturnToMenu();
    else if (!_cancelMatchmakingTime && _scheduler->Time() - _lastPing > SecondsBetweenPings)
        Ping();
}

void MatchmakingState::Ping()
{
    _pingService->Ping({Lifetime(), [this](bool hasConnection) { OnPing(hasConnection); }});
    _lastPing = _scheduler->Time();
}

void MatchmakingState::OnPing(bool hasConnection)
{
    // The first failure decides: a later answer neither moves the deadline nor calls it off.
    if (hasConnection || _cancelMatchmakingTime)
        return;
    _overlay.SetMessage("ID_MATCHMAKING_NO_CONNECTION");
    _cancelMatchmakingTime = _scheduler->Time() + SecondsToReadNoConnection;
}

void MatchmakingState::CancelMatchmaking()
{
    // A press less than two seconds after the last accepted one is dropped, so quick taps do not
    // send several cancellations.
    if (_lastTimeTryToCancel && _scheduler->Time() - *_lastTimeTryToCancel < SecondsBetweenCancels)
        return;
    _lastTimeTryToCancel = _scheduler->Time();
    // With the deadline set, the way to the menu is already under way and the press has nothing to
    // add.
    if (!_cancelMatchmakingTime)
        Cancel(/*withPopup=*/false);
}

void MatchmakingState::Cancel(bool withPopup)
{
    // No room has been requested yet, so there is nothing to ask of the service and the
    // cancellation counts as successful.
    if (_findingGameState == FindingGameState::Preparing)
        return OnCancelled(true, withPopup);
    _matchmakingService->CancelMatchmaking({Lifetime(), [=, this](bool success) { OnCancelled(success, withPopup); }});
}

void MatchmakingState::OnCancelled(bool success, bool withPopup)
{
    if (!success)
    {
        Logger.OnLogError("MatchmakingState: CancelMatchmaking: ",
                          "Failed to cancel matchmaking, restart matchmaking cancellation");
        return CancelMatchmaking();
    }

    // Set before the return to the menu, or OnExit would see a running search and cancel it a
    // second time.
    _findingGameState = FindingGameState::Cancelled;
    if (withPopup)
        RaisePopup::RaiseWithArgs<InfoPopup>(_container, _popupsData->GetPopup("info"),
                                             _localizationService->GetText("ID_MATCHMAKING_OPPONENT_FAILED_TEXT"),
                                             _localizationService->GetText("ID_OK_TEXT"), nullptr);
    ReturnToMenu();
}

void MatchmakingState::OnGameNotFound()
{
    // Without a connection, the way back to the menu is set already.
    if (_cancelMatchmakingTime)
        return;
    // Failures 1 to 4 each start another search, the fifth gives up with a popup, and further ones
    // do nothing.
    if (++_gameFindAttempts < MaxAttempts)
        StartRoutine(SearchAgain());
    else if (_gameFindAttempts == MaxAttempts)
        Cancel(/*withPopup=*/true);
}

Routine MatchmakingState::SearchAgain()
{
    // Without a pause, a moment's trouble would use up every attempt.
    co_await Delay(SecondsBetweenAttempts);
    _matchmakingService->RestartMatchmaking();
}

void MatchmakingState::OnGameFound()
{
    // Marks the search as finished, so that OnExit does not cancel the room that was just found.
    _findingGameState = FindingGameState::Found;
    _overlay.SetMessage("ID_MATCHMAKING_OPPONENT_FOUND_TEXT");

    const CurrentGameData& match = *_currentGameData;
    std::string environment = match.SceneEnvironment;
    // A PVE match takes its chapter's environment and a match between players draws one using the
    // room. Other matches, such as the daily mission, keep the one already set in the match.
    if (match.GameMode == GameMode::PVE)
        environment = match.SelectedChapter->ChapterLevelEnvironment;
    else if (IsBetweenPlayers())
        environment = DrawPvpEnvironment(match, *_matchmakingService->Game()->Room());
    Transitions(*_factoryProviderService, Controller).LoadBattle(match, environment);
}

void MatchmakingState::ReturnToMenu()
{
    Transitions(*_factoryProviderService, Controller).EnterMenu();
}

void MatchmakingState::OnExit()
{
    // Catches the exits that did not cancel by themselves, such as a return after a lost
    // connection.
    if (_findingGameState == FindingGameState::Finding)
        _matchmakingService->CancelMatchmaking();
    _overlay.Hide();
}

} // namespace Brackenvow
