/*
 * Logs the start and hands the phase straight to the shared `Shoot`, adding no movement or
 * animation.
 */
#include "game/battle/abilities/EmptyAbilityExecutor.h"

#include "game/battle/creatures/WorldCreature.h"

namespace Brackenvow
{

Routine EmptyAbilityExecutor::Execute(AbilityPhase phase, Handle<WorldCreature> caster, CreatureList creatures)
{
    LogStart("EmptyAbilityExecutor.Execute", creatures);
    co_await Shoot(phase, *caster, creatures);
}

} // namespace Brackenvow
