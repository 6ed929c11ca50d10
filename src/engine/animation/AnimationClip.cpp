/*
 * Finds the two keys around a time and blends between them, holding the first or last value
 * outside their range.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace Brackenvow
{
void AnimationTrack::Sample(float time, Pose& pose) const
{
    const auto later = std::size_t(std::ranges::upper_bound(Times, time) - Times.begin());
    // With times 0, 1 and 3, time 2 gives keys 1 and 2 and amount 0.5; time 5 gives key 2 twice
    // and amount 0.
    const std::size_t before = later == 0 ? 0 : later - 1;
    const std::size_t after = IsStepped || later == Times.size() ? before : later;
    const float amount = before == after ? 0 : (time - Times[before]) / (Times[after] - Times[before]);

    const Vector4 from = Values[before];
    const Vector4 to = Values[after];
    if (Animates == Property::Rotation)
        pose.Rotation = BlendRotations({from.w, from.x, from.y, from.z}, {to.w, to.x, to.y, to.z}, amount);
    else
        (Animates == Property::Position ? pose.Position : pose.Scale) = Vector3(glm::mix(from, to, amount));
}
} // namespace Brackenvow
