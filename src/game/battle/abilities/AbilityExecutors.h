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

/// Sends the projectiles without moving the caster at all.
class EmptyAbilityExecutor final : public AbilityExecutor
{
public:
    using AbilityExecutor::AbilityExecutor;

    Routine Execute(AbilityPhase phase, Handle<WorldCreature> caster, CreatureList creatures) override;
};

} // namespace Brackenvow
