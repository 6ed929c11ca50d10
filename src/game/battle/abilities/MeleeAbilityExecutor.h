#pragma once

#include "engine/scene/Pose.h"
#include "game/battle/abilities/AbilityExecutor.h"

namespace Brackenvow
{

/// Runs up to the first target, strikes, and returns to its slot.
class MeleeAbilityExecutor final : public AbilityExecutor
{
public:
    using AbilityExecutor::AbilityExecutor;

    Routine Execute(AbilityPhase phase, Handle<WorldCreature> caster, CreatureList creatures) override;
    Routine AfterExecute(AbilityPhase phase, Handle<WorldCreature> caster, CreatureList creatures) override;

private:
    Pose _start;
};

} // namespace Brackenvow
