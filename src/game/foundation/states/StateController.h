#pragma once

#include "base/Event.h"
#include "game/foundation/states/State.h"

namespace Brackenvow
{

/// A machine with one current state. A state that it replaces stays in memory until the next `Update`, so a state
/// may switch to its successor from any of its own methods. Main thread only.
class StateController
{
public:
    /// Null before the first transition and after `Dispose`.
    State* CurrentState() const { return _currentState.get(); }

    /// The current state if it is a `T`.
    template <class T>
    T* Current() const
    {
        return dynamic_cast<T*>(CurrentState());
    }

    /// Exits the current state, makes `state` current, enters it, and raises `OnStateChanged`.
    void ChangeState(std::shared_ptr<State> state);

    void Update(float deltaTime);

    /// Exits the current state and leaves the machine empty.
    void Dispose();

    Event<> OnStateChanged;

private:
    void ExitCurrentState();

    std::shared_ptr<State> _currentState;
    std::vector<std::shared_ptr<State>> _replaced;
};

} // namespace Brackenvow
