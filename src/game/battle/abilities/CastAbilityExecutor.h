#pragma once

#include "engine/scene/Pose.h"
#include "game/battle/abilities/AbilityExecutor.h"

namespace Brackenvow
{

/// Casts a spell on the spot, which sends a projectile or a beam to each target.
class CastAbilityExecutor final : public AbilityExecutor
{
public:
    using AbilityExecutor::AbilityExecutor;

    Routine Execute(AbilityPhase phase, Handle<WorldCreature> caster, CreatureList creatures) override;
    Routine AfterExecute(AbilityPhase phase, Handle<WorldCreature> caster, CreatureList creatures) override;

private:
    Pose _start;
};

} // namespace Brackenvow
