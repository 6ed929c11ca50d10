#include "game/foundation/states/App.h"

#include "base/Waits.h"

namespace Brackenvow
{

void App::Construct(ICustomLogger& customLogger, IStateFactory& bootstrapStateFactory, ImageCache& imageCache)
{
    _customLogger = &customLogger;
    _bootstrapStateFactory = &bootstrapStateFactory;
    _imageCache = &imageCache;
}

void App::OnStart()
{
    StartRoutine(EnterFirstState());
}

Routine App::EnterFirstState()
{
    co_await WaitFrames(3);
    _customLogger->OnLogInfo("App:", "App has started.");
    _stateController.ChangeState(_bootstrapStateFactory->Create(_stateController, {}));
}

void App::OnUpdate(float deltaTime)
{
    _stateController.Update(deltaTime);
}

void App::OnApplicationFocus(bool hasFocus)
{
    if (State* state = _stateController.CurrentState())
        state->ApplicationFocus(hasFocus);
}

void App::OnApplicationQuit()
{
    // The current state is not exited: leaving a battle forgets it, and one cut short by quitting can be rejoined.
    _imageCache->ClearCache();
}

} // namespace Brackenvow
