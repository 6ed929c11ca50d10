/*
 * Supplies the steps from which the concrete executors build a phase: logging, effects with their
 * sound, and the volley. For a volley, each target gets its own projectile and its own sequence of
 * flight, removal and end effect. The sequences are joined into one, so they run side by side and
 * the caller waits for them together.
 */
#include "game/battle/abilities/AbilityExecutor.h"

#include "engine/render/Beam.h"
#include "game/battle/abilities/TrajectoryHelpers.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/battle/effects/VFXService.h"
#include "game/battle/effects/VFXTarget.h"
#include "game/services/settings/AudioService.h"

#include <fmt/core.h>

namespace Brackenvow
{

namespace
{

constexpr float BeamSeconds = 0.6f;

/// In the order of `AbilityRangedTrajectoryType`.
constexpr std::array Trajectories = {TrajectoryHelpers::LinearTrajectory, TrajectoryHelpers::ParabolicTrajectory,
                                     TrajectoryHelpers::FromAboveTrajectory, TrajectoryHelpers::NoneTrajectory};

// A beam stays attached and is stretched to the target for a fixed time, unless the phase is
// `Ranged`; then it flies like any other projectile.
void AppendFlight(const AbilityPhase& phase, const WorldCreature& target, GameObject& projectile, Sequence& sequence)
{
    projectile.GetTransform().LookAt(target.GetTransform().Position());
    Beam* beam = projectile.GetComponentInChildren<Beam>();
    if (beam && phase.RangeType != AbilityRangeType::Ranged)
    {
        beam->Target = target.GetVFXTarget().Body();
        sequence.AppendInterval(BeamSeconds);
        return;
    }
    // Left on its anchor, it would sway with the caster's follow-through.
    projectile.SetParent(nullptr);
    // A type outside the table appends no flight, so the end effect follows at once. With four
    // entries, 3 is the last index that passes, and a negative value wraps to a huge one and fails
    // too.
    if (const auto trajectory = static_cast<std::size_t>(phase.TrajectoryType); trajectory < Trajectories.size())
        Trajectories[trajectory](target, projectile, sequence, phase.ProjectileVfxDuration);
}

} // namespace

// Read from the parent, so a creature that has run off or turned still yields the pose to return
// to.
Pose AbilityExecutor::SlotOf(const WorldCreature& creature)
{
    const GameObject* slot = creature.GetObject().Parent();
    const Transform& pose = slot ? slot->GetTransform() : creature.GetTransform();
    return {pose.Position(), pose.Rotation()};
}

void AbilityExecutor::LogStart(std::string_view tag, const CreatureList& creatures) const
{
    _logger.OnLogInfo(tag, fmt::format("{0} on {1} creatures", "Game.Scripts.Core.Gameplay.Abilities.AbilityPhase",
                                       creatures.size()));
}

// With `WhenDestroyed` the caller must destroy the returned object itself. The sound is requested
// even if no effect was spawned.
Handle<GameObject> AbilityExecutor::Play(const WorldCreature& creature, const std::string& effect,
                                         const std::string& sound, Ends ends) const
{
    const Handle<GameObject> spawned = _vfxService.PlayVFX(creature.GetVFXTarget(), effect, ends == Ends::ByItself);
    _audioService.PlayOneShot(sound, AudioChannel::Sfx);
    return spawned;
}

void AbilityExecutor::PlayEnd(const AbilityPhase& phase, const WorldCreature& target) const
{
    Play(target, phase.EndVfxName, phase.EndAudioName, Ends::ByItself);
}

// Not a coroutine: the projectiles are spawned during the call, and only the waiting is left to
// the returned routine.
Routine AbilityExecutor::Shoot(const AbilityPhase& phase, const WorldCreature& caster,
                               const CreatureList& creatures) const
{
    Sequence volley(caster.GetObject());
    for (const Handle<WorldCreature>& target : creatures)
    {
        const auto projectile = Play(caster, phase.ProjectileVfxName, phase.ProjectileAudioName, Ends::WhenDestroyed);
        volley.Join(GetSequenceByTrajectoryType(phase, caster, target, projectile));
    }
    return volley.WaitForCompletion();
}

/// Without a projectile, only the end effect plays.
Sequence AbilityExecutor::GetSequenceByTrajectoryType(const AbilityPhase& phase, const WorldCreature& caster,
                                                      const Handle<WorldCreature>& target,
                                                      const Handle<GameObject>& projectile) const
{
    Sequence sequence(caster.GetObject());
    if (projectile)
        AppendFlight(phase, *target, *projectile, sequence);
    // Captures copies, since it runs after the references passed to this method may have ended.
    // The executor itself must outlive the sequence. The projectile is tested again, as it may be
    // gone by the time it lands.
    sequence.AppendCallback([this, phase, target, projectile] {
        if (projectile)
            projectile->Destroy();
        PlayEnd(phase, *target);
    });
    return sequence;
}

} // namespace Brackenvow
