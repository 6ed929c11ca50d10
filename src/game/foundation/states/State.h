#pragma once

#include "base/Cancellation.h"
#include "base/TaskScope.h"
#include "game/foundation/logging/ICustomLogger.h"

#include <string>

namespace Brackenvow
{

class StateController;

/// One step of a run, a tutorial or a battle. It is built afresh for each transition by a `StateFactory`, and its
/// controller owns it. Main thread only.
class State
{
public:
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    virtual ~State() = default;

    void Enter();
    void Update(float deltaTime) { OnUpdate(deltaTime); }
    void Exit();
    void ApplicationFocus(bool hasFocus);

    virtual std::string LogTag() const = 0;

protected:
    State(StateController& stateController, ICustomLogger& logger) : Controller(stateController), Logger(logger) {}

    virtual void OnEnter() = 0;
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void OnExit() {}
    virtual void OnApplicationPause(bool /*hasFocus*/) {}

    /// Keeps `routine` going until it ends or the state is left.
    TaskScope::Id StartRoutine(Routine routine) { return _routines.Start(std::move(routine)); }

    /// Cancelled when the state is left. Hand it to whatever may answer late.
    CancellationToken Lifetime() const { return _lifetime.Token(); }

    /// The machine that this state runs on.
    StateController& Controller;
    ICustomLogger& Logger;

    /// Ended after `OnExit`.
    Subscriptions WhileCurrent;

private:
    CancellationSource _lifetime;
    TaskScope _routines;
};

} // namespace Brackenvow
