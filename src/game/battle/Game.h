#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/states/State.h"
#include "game/foundation/states/StateController.h"

namespace Brackenvow
{

class BattleOutcome;
class ICustomLogger;
class StatesFactoryProviderService;
struct CurrentGameData;

/// The host of one battle: it owns the battle's state machine, which an application state starts and ticks.
/// It lives in the battle's scene.
class Game final : public Component
{
public:
    Game();

    /// The first state is entered four frames later.
    void StartGame();
    void Tick(float deltaTime) { _stateController.Update(deltaTime); }

    /// Null before the first state.
    State* CurrentState() const { return _stateController.CurrentState(); }

    /// The current state if it is a `T`.
    template <class T>
    T* Current() const
    {
        return _stateController.Current<T>();
    }

    Subscription RegisterOnStateChanged(std::function<void()> callback) const
    {
        return _stateController.OnStateChanged.Subscribe(std::move(callback));
    }

    /// Does nothing while it is reconnecting already, or once the game is over.
    void SwtichToReconnectState();

private:
    void OnDestroy() override;
    Routine StartGameInternal();

    Injected<ICustomLogger> _logger;
    Injected<StatesFactoryProviderService> _states;
    Injected<CurrentGameData> _currentGameData;
    Injected<BattleOutcome> _outcome;
    StateController _stateController;
};

} // namespace Brackenvow
