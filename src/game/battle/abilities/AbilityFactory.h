#pragma once

#include "shared-data/rules/IGamePlayState.h"

namespace Brackenvow
{

class AbilityExecutor;
class AbilityTargetSelector;
class Container;
class CreatureAbility;
struct AbilityPhaseDto;

/// Builds the battle's abilities over the rules'. The battle's scope owns it.
class AbilityFactory
{
public:
    explicit AbilityFactory(Container& container) : _container(container) {}

    std::shared_ptr<CreatureAbility> Create(const AbilityPtr& data) const;

private:
    std::shared_ptr<AbilityTargetSelector> GetSelector(const AbilityPhaseDto& phase) const;
    std::shared_ptr<AbilityExecutor> GetExecutor(const AbilityPhaseDto& phase) const;

    Container& _container;
};

} // namespace Brackenvow
