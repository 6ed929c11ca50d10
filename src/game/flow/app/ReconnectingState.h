#pragma once

#include "game/flow/app/SearchOverlay.h"
#include "game/foundation/states/State.h"

namespace Brackenvow
{

class MatchmakingService;
class StatesFactoryProviderService;
struct ChaptersContainer;
struct CurrentGameData;
struct PopupsData;

namespace SDKWrappers
{
class NodeService;
}

} // namespace Brackenvow

namespace Brackenvow::AppStates
{

/// The player has a game from an earlier run, and chooses to rejoin or abandon it. Either way it is rejoined first.
class ReconnectingState final : public State
{
public:
    ReconnectingState(StateController& stateController, ICustomLogger& logger, Container& container);
    std::string LogTag() const override { return "AppState: ReconnectingState"; }

private:
    void OnEnter() override;
    void OnExit() override;

    void StartReconnecting(bool abandon);
    void OnGameNotFound();
    void OnGameFound();
    void LoadIntoGame();
    void RestoreCurrentMatch();
    void AbandonGame();
    Routine AbandonAgain();

    Container& _container;
    Injected<MatchmakingService> _matchmakingService;
    Injected<SDKWrappers::NodeService> _nodeService;
    Injected<StatesFactoryProviderService> _factoryProviderService;
    Injected<CurrentGameData> _currentGameData;
    Injected<ChaptersContainer> _chapters;
    Injected<PopupsData> _popupsData;
    SearchOverlay _overlay;
    bool _hasChosen = false;
    bool _isAbandoned = false;
};

} // namespace Brackenvow::AppStates
