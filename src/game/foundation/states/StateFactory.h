#pragma once

#include "base/Container.h"
#include "game/foundation/states/StateController.h"

namespace Brackenvow
{

/// Builds states of one type.
class IStateFactory
{
public:
    virtual ~IStateFactory() = default;
    virtual std::shared_ptr<State> Create(StateController& stateController, Arguments args) = 0;
};

/// Builds each `T` with the services of one scope. Once that scope's scene has gone, only its parent's are left.
template <class T>
class StateFactory final : public IStateFactory
{
public:
    explicit StateFactory(Container& container) : _container(container.shared_from_this()) {}

    std::shared_ptr<State> Create(StateController& stateController, Arguments args) override
    {
        args.Add(std::ref(stateController));
        return _container->Instantiate<T>(std::move(args));
    }

private:
    std::shared_ptr<Container> _container;
};

} // namespace Brackenvow
