#pragma once

#include "game/foundation/states/StateFactory.h"

namespace Brackenvow
{

/// Knows the factory of each state type, so that a state can ask for its successor without knowing what that needs.
/// The project scope owns it. Main thread only.
class StatesFactoryProviderService
{
public:
    /// Replaces the factory that was registered for `T` before.
    template <class T>
    void RegisterFactory(std::shared_ptr<IStateFactory> factory)
    {
        _stateFactories[typeid(T)] = std::move(factory);
    }

    /// From now on, each of `States` is built with the services of `scope`.
    template <class... States>
    void RegisterFactories(Container& scope)
    {
        (RegisterFactory<States>(std::make_shared<StateFactory<States>>(scope)), ...);
    }

    /// A new `T`. Each of `args` goes to the constructor parameter of exactly its type.
    template <class T, class... Args>
    std::shared_ptr<T> Create(StateController& stateController, Args... args)
    {
        return std::static_pointer_cast<T>(
            FactoryOf(typeid(T)).Create(stateController, Arguments::Of(std::move(args)...)));
    }

    /// Creates a `T` and changes `stateController` to it.
    template <class T, class... Args>
    void Enter(StateController& stateController, Args... args)
    {
        stateController.ChangeState(Create<T>(stateController, std::move(args)...));
    }

private:
    IStateFactory& FactoryOf(std::type_index type) const;

    std::unordered_map<std::type_index, std::shared_ptr<IStateFactory>> _stateFactories;
};

} // namespace Brackenvow
