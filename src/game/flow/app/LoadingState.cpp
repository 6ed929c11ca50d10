/*
 * Entry shows the loader and requests the scenes, the last load's callback moves on to the next
 * state, and leaving this state takes the loader down.
 */
#include "game/flow/app/LoadingState.h"

#include "engine/ui/views/Signals.h"
#include "game/foundation/services/SceneControllerService.h"
#include "game/foundation/ui/UiIds.h"
#include "game/services/node/PingService.h"

namespace Brackenvow
{

LoadingState::LoadingState(StateController& stateController, ICustomLogger& logger, LoadingStateArgs args)
    : State(stateController, logger), _args(std::move(args))
{}

void LoadingState::OnEnter()
{
    _signals->Send(UiIds::Signals::ShowLoader);
    if (_args.EnvironmentSceneName.empty())
        return Load(_args.SceneName, LoadSceneMode::Single, _args.OnSceneLoaded);

    // The environment has to come first: a Single load replaces what is loaded, while the Additive
    // load then keeps the environment.
    Load(_args.EnvironmentSceneName, LoadSceneMode::Single,
         [this] { Load(_args.SceneName, LoadSceneMode::Additive, _args.OnSceneLoaded); });
}

void LoadingState::Load(const std::string& scene, LoadSceneMode mode, std::function<void()> then)
{
    _sceneControllerService->LoadScene(scene, Reply<>(Lifetime(), std::move(then)), mode);
}

void LoadingState::OnExit()
{
    const auto hideLoader = [signals = &*_signals] { signals->Send(UiIds::Signals::HideLoader); };
    // The reply may come after this state is gone, so the callbacks capture the signals object
    // instead of this state. Both outcomes hide the loader.
    if (_args.LostConnection)
        _pingService->Ping({{}, [hideLoader](bool) { hideLoader(); }, hideLoader});
    else
        hideLoader();
}

} // namespace Brackenvow
