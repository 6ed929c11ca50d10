/*
 * Runs the transitions of one machine, and keeps each state that it leaves alive until the next
 * update.
 */
#include "game/foundation/states/StateController.h"

namespace Brackenvow
{

void StateController::ChangeState(std::shared_ptr<State> state)
{
    if (!state)
        throw std::invalid_argument("A state machine cannot change to no state. Dispose it instead.");

    ExitCurrentState();
    // Set before `Enter`, so that a state which switches again while it enters is itself exited by
    // the nested call.
    _currentState = state;
    state->Enter();
    OnStateChanged.Raise();
}

void StateController::Update(float deltaTime)
{
    _replaced.clear();
    if (_currentState)
        _currentState->Update(deltaTime);
}

void StateController::Dispose()
{
    ExitCurrentState();
    _currentState = nullptr;
}

void StateController::ExitCurrentState()
{
    if (!_currentState)
        return;
    _replaced.push_back(_currentState);
    _currentState->Exit();
}

} // namespace Brackenvow
