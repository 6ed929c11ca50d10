/*
 * Builds each flight as a step of the caller's sequence. The target's position is read once, while
 * the flight is built, so a target that moves later is not followed. Two of the flights also move
 * the projectile at once, before the sequence plays.
 */
#include "game/battle/abilities/TrajectoryHelpers.h"

#include "engine/animation/Tweens.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/battle/effects/VFXTarget.h"

namespace Brackenvow::TrajectoryHelpers
{

namespace
{

Vector3 BodyOf(const WorldCreature& target)
{
    return target.GetVFXTarget().Body().GetTransform().Position();
}

} // namespace

void LinearTrajectory(const WorldCreature& target, GameObject& projectile, Sequence& sequence, float duration)
{
    sequence.Append(Tweens::Move(projectile, BodyOf(target), duration).SetEase(Ease::OutQuad));
}

void ParabolicTrajectory(const WorldCreature& target, GameObject& projectile, Sequence& sequence, float duration)
{
    const Vector3 start = projectile.GetTransform().Position();
    const Vector3 end = BodyOf(target);
    const Vector3 way = end - start;
    // Lifts the middle point by half the sideways distance. A way of (4, 0, 10) gives a rise of
    // (0, 2, 0), and a way with no x gives a straight line. A way along x alone has no direction
    // to rise in, and the zero vector keeps it straight too.
    const Vector3 rise = NormalizedOrZero({0, std::abs(way.z), -way.y}) * std::abs(way.x) / 2.0f;
    const std::vector<Vector3> points = {start, (start + end) / 2.0f + rise, end};
    sequence.Append(
        Tweens::Path(projectile, points, duration, {.Resolution = 10, .LookAhead = 0.1f}).SetEase(Ease::OutSine));
}

void FromAboveTrajectory(const WorldCreature& target, GameObject& projectile, Sequence& sequence, float duration)
{
    constexpr float height = 7.5f;
    const Vector3 feet = target.GetTransform().Position();
    projectile.GetTransform().SetPosition(feet + Axis::Up * height);
    projectile.GetTransform().LookAt(feet);
    sequence.Append(Tweens::Move(projectile, feet, duration).SetEase(Ease::InQuad));
}

void NoneTrajectory(const WorldCreature& target, GameObject& projectile, Sequence& sequence, float duration)
{
    projectile.GetTransform().SetPosition(BodyOf(target));
    // Keeps the step as long as the other flights, though nothing moves.
    sequence.AppendInterval(duration);
}

} // namespace Brackenvow::TrajectoryHelpers
