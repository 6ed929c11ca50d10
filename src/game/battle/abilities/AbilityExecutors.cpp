/*
 * Stages a phase in four ways: one runs up and strikes, the other three end in the shared volley.
 * Those that turn or move the caster store its starting pose in `Execute` and bring it back in
 * `AfterExecute`. The two must therefore run in that order, and one executor cannot serve two
 * overlapping casts.
 */
#include "game/battle/abilities/AbilityExecutors.h"

#include "game/battle/creatures/WorldCreature.h"
#include "game/battle/effects/VFXTarget.h"

namespace Brackenvow
{

namespace
{

Pose SlotOf(const WorldCreature& creature)
{
    const GameObject* slot = creature.GetObject().Parent();
    const Transform& pose = slot ? slot->GetTransform() : creature.GetTransform();
    return {pose.Position(), pose.Rotation()};
}

// Stops short of the victim by the attack range, at the caster's own height. From (0, 0, 0) to a
// hit point at (10, 2, 0) with range 3, the height is levelled to 0 and the spot is (7, 0, 0). At
// a distance of 2 it is (-1, 0, 0), so the caster backs off.
Vector3 StrikingSpot(const WorldCreature& caster, const WorldCreature& victim)
{
    const GameObject* bone = victim.GetVFXTarget().GetSpawnPoint(VFXTargetSpawnPoint::HitPoint);
    const Vector3 from = caster.GetTransform().Position();
    Vector3 hitPoint = (bone ? *bone : victim.GetObject()).GetTransform().Position();
    hitPoint.y = from.y;
    return hitPoint - NormalizedOrZero(hitPoint - from) * caster.GetAttackRange();
}

} // namespace

// The parameters are copies because the routine keeps using them after each wait.
Routine MeleeAbilityExecutor::Execute(AbilityPhase phase, Handle<WorldCreature> caster, CreatureList creatures)
{
    LogStart("MeleeAbilityExecutor.Execute", creatures);
    _start = SlotOf(*caster);
    if (creatures.empty())
        co_return Log::Warning("A melee phase has no target to run to.");

    // Several targets give no single one to face; the run still goes to the first.
    if (creatures.size() == 1)
        co_await caster->LookAt(creatures.front()->GetObject());
    co_await caster->Move(StrikingSpot(*caster, *creatures.front()), /*setIdle=*/false);
    Play(*caster, phase.StartVfxName, phase.StartAudioName, Ends::ByItself);
    co_await caster->Attack(CreatureAnimationType::Melee);
    // Every target shows the hit, though the caster ran only to the first.
    for (const Handle<WorldCreature>& target : creatures)
        PlayEnd(phase, *target);
}

Routine MeleeAbilityExecutor::AfterExecute(AbilityPhase, Handle<WorldCreature> caster, CreatureList creatures)
{
    // Without targets `Execute` ended before the run, so there is nothing to return from.
    if (creatures.empty())
        co_return;
    // Lets the blow finish before the run back; the slot's facing is restored last, once the
    // caster has arrived.
    co_await caster->WaitForAnimationFinish();
    co_await caster->Move(_start.Position, /*setIdle=*/true);
    co_await caster->Rotate(_start.Rotation);
}

Routine RangeAbilityExecutor::Execute(AbilityPhase phase, Handle<WorldCreature> caster, CreatureList creatures)
{
    LogStart("RangeAbilityExecutor.Execute", creatures);
    // Taken before the turn towards the target, or the caster would be left facing it. The
    // rotation is enough, as this phase never moves the caster.
    _startRotation = caster->GetTransform().Rotation();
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
    // Both go before the volley, which spawns the same projectile effect afresh for each target;
    // otherwise one would stay in the hand while the others fly. Either may be empty.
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

Routine CastAbilityExecutor::Execute(AbilityPhase phase, Handle<WorldCreature> caster, CreatureList creatures)
{
    LogStart("CastAbilityExecutor.Execute", creatures);
    _start = SlotOf(*caster);
    // A caster that targets only itself has nothing to turn to.
    if (creatures.size() == 1 && creatures.front() != caster)
        co_await caster->LookAt(creatures.front()->GetObject());

    // Awaited first, so the flare and the volley follow the gesture.
    co_await caster->Attack(CreatureAnimationType::Cast);
    if (const Handle<GameObject> flare = Play(*caster, phase.StartVfxName, phase.StartAudioName, Ends::ByItself))
        flare->GetTransform().SetUp(-caster->GetTransform().Forward());
    co_await Shoot(phase, *caster, creatures);
}

Routine CastAbilityExecutor::AfterExecute(AbilityPhase, Handle<WorldCreature> caster, CreatureList)
{
    co_await caster->Rotate(_start.Rotation);
}

// Needs no `AfterExecute` of its own: the caster has neither moved nor turned.
Routine EmptyAbilityExecutor::Execute(AbilityPhase phase, Handle<WorldCreature> caster, CreatureList creatures)
{
    LogStart("EmptyAbilityExecutor.Execute", creatures);
    co_await Shoot(phase, *caster, creatures);
}

} // namespace Brackenvow
