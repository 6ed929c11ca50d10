/*
 * Wraps each hook of a state in the bookkeeping around it: entering renews the lifetime and the
 * routines, and leaving ends them.
 */
#include "game/foundation/states/State.h"

#include "base/TextFormat.h"

namespace Brackenvow
{

void State::Enter()
{
    if (_lifetime.IsCancellationRequested())
        _lifetime = {};
    _routines.Reopen();

    Logger.OnLogInfo(LogTag(), "Entered state");
    OnEnter();

    // A state that left at once may have gone on subscribing.
    if (_lifetime.IsCancellationRequested())
        WhileCurrent.Clear();
}

void State::Exit()
{
    Logger.OnLogInfo(LogTag(), "Exited state");
    OnExit();

    // `OnExit` has already run, so it can still use its subscriptions, routines and lifetime.
    WhileCurrent.Clear();
    _routines.Close();
    _lifetime.Cancel();
}

void State::ApplicationFocus(bool hasFocus)
{
    Logger.OnLogInfo(LogTag(), "Application focus changed to " + std::string(FormatBool(hasFocus)) + ".");
    // Despite the hook's name, true means that the focus was gained.
    OnApplicationPause(hasFocus);
}

} // namespace Brackenvow
