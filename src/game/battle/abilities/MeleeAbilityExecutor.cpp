/*
 * Faces a lone target, runs to within reach of the first one, strikes, and then plays the end
 * effect on every target. `AfterExecute` relies on the pose that `Execute` stored in `_start`, so
 * it must run second, on the same executor.
 */
#include "game/battle/abilities/MeleeAbilityExecutor.h"

#include "game/battle/creatures/WorldCreature.h"
#include "game/battle/effects/VFXTarget.h"

namespace Brackenvow
{

namespace
{

Vector3 StrikingSpot(const WorldCreature& caster, const WorldCreature& victim)
{
    const GameObject* bone = victim.GetVFXTarget().GetSpawnPoint(VFXTargetSpawnPoint::HitPoint);
    const Vector3 from = caster.GetTransform().Position();
    Vector3 hitPoint = (bone ? *bone : victim.GetObject()).GetTransform().Position();
    // Levelled first, so that the caster neither climbs nor sinks. From x 0, with the hit point at
    // x 10 and a range of 2, the spot is x 8.
    hitPoint.y = from.y;
    return hitPoint - NormalizedOrZero(hitPoint - from) * caster.GetAttackRange();
}

} // namespace

Routine MeleeAbilityExecutor::Execute(AbilityPhase phase, Handle<WorldCreature> caster, CreatureList creatures)
{
    LogStart("MeleeAbilityExecutor.Execute", creatures);
    _start = SlotOf(*caster);
    if (creatures.empty())
        co_return Log::Warning("A melee phase has no target to run to.");

    if (creatures.size() == 1)
        co_await caster->LookAt(creatures.front()->GetObject());
    co_await caster->Move(StrikingSpot(*caster, *creatures.front()), /*setIdle=*/false);
    Play(*caster, phase.StartVfxName, phase.StartAudioName, Ends::ByItself);
    co_await caster->Attack(CreatureAnimationType::Melee);
    for (const Handle<WorldCreature>& target : creatures)
        PlayEnd(phase, *target);
}

Routine MeleeAbilityExecutor::AfterExecute(AbilityPhase, Handle<WorldCreature> caster, CreatureList creatures)
{
    // `Execute` went nowhere in this case, so there is no way back to play.
    if (creatures.empty())
        co_return;
    co_await caster->WaitForAnimationFinish();
    co_await caster->Move(_start.Position, /*setIdle=*/true);
    co_await caster->Rotate(_start.Rotation);
}

} // namespace Brackenvow
