/*
 * Plays a ranged cast as a chain of awaited steps: the turn, the wind-up, the attack animation,
 * then the shots. Execute keeps the caster's rotation in the executor and AfterExecute turns the
 * caster back to it, so both must run on the same executor, in that order and for the same caster.
 */
#include "game/battle/abilities/RangeAbilityExecutor.h"

#include "game/battle/creatures/WorldCreature.h"
#include "game/battle/effects/VFXTarget.h"

namespace Brackenvow
{

Routine RangeAbilityExecutor::Execute(AbilityPhase phase, Handle<WorldCreature> caster, CreatureList creatures)
{
    LogStart("RangeAbilityExecutor.Execute", creatures);
    _startRotation = caster->GetTransform().Rotation();
    // With several targets there is no single one to face, so the caster keeps its rotation.
    if (creatures.size() == 1)
        co_await caster->LookAt(creatures.front()->GetObject());

    const Handle<GameObject> windUp = Play(*caster, phase.StartVfxName, phase.StartAudioName, Ends::WhenDestroyed);
    if (windUp)
        windUp->GetTransform().SetUp(caster->GetTransform().Forward());

    // A Marrowick stands on all fours, and has no hand to hold it in.
    Handle<GameObject> held;
    if (caster->Snapshot()->Type != CreatureType::Marrowick)
        held = Play(*caster, phase.ProjectileVfxName, phase.ProjectileAudioName, Ends::WhenDestroyed);
    if (held)
    {
        held->SetParent(caster->GetVFXTarget().GetSpawnPoint(VFXTargetSpawnPoint::HandR));
        held->GetTransform().SetLocalPosition(Vector3(0));
    }

    co_await caster->Attack(CreatureAnimationType::Ranged);
    // Both were played to last until destroyed, so they must be ended here, before the shots.
    // Either handle may be null.
    for (const Handle<GameObject>& effect : {windUp, held})
    {
        if (effect)
            effect->Destroy();
    }
    co_await Shoot(phase, *caster, creatures);
}

Routine RangeAbilityExecutor::AfterExecute(AbilityPhase, Handle<WorldCreature> caster, CreatureList)
{
    co_await caster->Rotate(_startRotation);
}

} // namespace Brackenvow
