#pragma once

#include "game/battle/abilities/AbilityExecutor.h"

namespace Brackenvow
{

/// Sends the projectiles without moving the caster at all.
class EmptyAbilityExecutor final : public AbilityExecutor
{
public:
    using AbilityExecutor::AbilityExecutor;

    Routine Execute(AbilityPhase phase, Handle<WorldCreature> caster, CreatureList creatures) override;
};

} // namespace Brackenvow
