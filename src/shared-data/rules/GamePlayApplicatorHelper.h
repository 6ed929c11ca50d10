#pragma once

#include "shared-data/rules/IGamePlayCreature.h"

namespace Brackenvow
{

/// What one kind of applicator does at once when its phase lands. Holds no state.
class IGamePlayAbilityApplicator
{
public:
    virtual ~IGamePlayAbilityApplicator() = default;

    virtual void Apply(const AbilityApplicatorDataDto& data, const AbilityPhaseDto& phase, IGamePlayCreature& caster,
                       const TargetList& targets, int salt) const = 0;
};

namespace GamePlayApplicatorHelper
{

/// Throws std::out_of_range for an unknown kind. Any thread may call it.
const IGamePlayAbilityApplicator& Get(AbilityApplicatorType type);

} // namespace GamePlayApplicatorHelper

} // namespace Brackenvow
