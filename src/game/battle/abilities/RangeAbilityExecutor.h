#pragma once

#include "game/battle/abilities/AbilityExecutor.h"

namespace Brackenvow
{

/// Takes a projectile in hand, and throws one at each target.
class RangeAbilityExecutor final : public AbilityExecutor
{
public:
    using AbilityExecutor::AbilityExecutor;

    Routine Execute(AbilityPhase phase, Handle<WorldCreature> caster, CreatureList creatures) override;
    Routine AfterExecute(AbilityPhase phase, Handle<WorldCreature> caster, CreatureList creatures) override;

private:
    Quaternion _startRotation = NoRotation;
};

} // namespace Brackenvow
