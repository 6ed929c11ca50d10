/*
 * Turns the caster towards a lone target, plays the cast animation, then the start effect, and
 * lets the shared `Shoot` deliver the phase. `AfterExecute` undoes the turn with the pose that
 * `Execute` saved.
 */
#include "game/battle/abilities/CastAbilityExecutor.h"

#include "game/battle/creatures/WorldCreature.h"

namespace Brackenvow
{

Routine CastAbilityExecutor::Execute(AbilityPhase phase, Handle<WorldCreature> caster, CreatureList creatures)
{
    LogStart("CastAbilityExecutor.Execute", creatures);
    _start = SlotOf(*caster);
    // With several targets, or only itself, the caster keeps its facing.
    if (creatures.size() == 1 && creatures.front() != caster)
        co_await caster->LookAt(creatures.front()->GetObject());

    co_await caster->Attack(CreatureAnimationType::Cast);
    if (const Handle<GameObject> flare = Play(*caster, phase.StartVfxName, phase.StartAudioName, Ends::ByItself))
        flare->GetTransform().SetUp(-caster->GetTransform().Forward());
    co_await Shoot(phase, *caster, creatures);
}

Routine CastAbilityExecutor::AfterExecute(AbilityPhase, Handle<WorldCreature> caster, CreatureList)
{
    co_await caster->Rotate(_start.Rotation);
}

} // namespace Brackenvow
