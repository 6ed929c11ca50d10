#pragma once

#include "base/Injected.h"
#include "engine/scene/SceneLoad.h"
#include "game/foundation/states/State.h"

namespace Brackenvow
{

class SceneControllerService;

namespace SDKWrappers
{
class PingService;
}

namespace UI
{
class Signals;
}

struct LoadingStateArgs
{
    std::string SceneName;
    /// Loaded first, alone, unless it is empty.
    std::string EnvironmentSceneName;
    /// Enters the next state.
    std::function<void()> OnSceneLoaded;
    /// The loader then stays up until the backend has been tried again.
    bool LostConnection = false;
    Brackenvow::LoadSceneMode LoadSceneMode = LoadSceneMode::Single;
};

/// Replaces the loaded scenes behind the loader overlay.
class LoadingState final : public State
{
public:
    LoadingState(StateController& stateController, ICustomLogger& logger, LoadingStateArgs args);
    std::string LogTag() const override { return "AppState: LoadingState"; }

private:
    void OnEnter() override;
    void OnExit() override;
    void Load(const std::string& scene, LoadSceneMode mode, std::function<void()> then);

    LoadingStateArgs _args;
    Injected<SceneControllerService> _sceneControllerService;
    Injected<SDKWrappers::PingService> _pingService;
    Injected<UI::Signals> _signals;
};

} // namespace Brackenvow
