/*
 * Declares a state whose progress lives in two places: the finding state says how far the search
 * has come, and the optional deadline says whether the connection was lost. Handlers check these
 * before acting, since replies, events and button presses can arrive in different orders.
 */
#pragma once

#include "game/flow/app/SearchOverlay.h"
#include "game/foundation/states/State.h"

#include <optional>

namespace Brackenvow
{

class MatchmakingService;
class Scheduler;
class StatesFactoryProviderService;
struct CurrentGameData;
struct PopupsData;

namespace SDKWrappers
{
class PingService;
}

namespace UI
{
class Signals;
}

/// Waits for a room for the current match, and loads its battle. Leaving it any other way ends the search.
class MatchmakingState final : public State
{
public:
    MatchmakingState(StateController& stateController, ICustomLogger& logger, Container& container);
    std::string LogTag() const override { return "AppState: MatchmakingState"; }

private:
    // Preparing leads to Finding when the room is requested, and from there to Found or Cancelled.
    // Cancelling during the preparation skips Finding.
    enum class FindingGameState
    {
        Preparing,
        Finding,
        Cancelled,
        Found,
    };

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;

    bool IsBetweenPlayers() const;
    Routine StartWithDelay();
    void RequestRoom();
    void Ping();
    void OnPing(bool hasConnection);
    void CancelMatchmaking();
    void Cancel(bool withPopup);
    void OnCancelled(bool success, bool withPopup);
    void OnGameNotFound();
    Routine SearchAgain();
    void OnGameFound();
    void ReturnToMenu();

    Container& _container;
    Injected<MatchmakingService> _matchmakingService;
    Injected<StatesFactoryProviderService> _factoryProviderService;
    Injected<CurrentGameData> _currentGameData;
    Injected<SDKWrappers::PingService> _pingService;
    Injected<PopupsData> _popupsData;
    Injected<LocalizationService> _localizationService;
    Injected<UI::Signals> _signals;
    Injected<Scheduler> _scheduler;
    SearchOverlay _overlay;

    // In seconds of game time.
    double _lastPing = 0;
    // Empty while the connection is thought to be good. Once a ping fails, it holds the time after
    // which OnUpdate returns to the menu.
    std::optional<double> _cancelMatchmakingTime;
    // Empty until the first press, which is therefore accepted whatever the time.
    std::optional<double> _lastTimeTryToCancel;

    // Counts the failed searches of this visit and is not reset by a new attempt.
    int _gameFindAttempts = 0;
    FindingGameState _findingGameState = FindingGameState::Preparing;
};

} // namespace Brackenvow
