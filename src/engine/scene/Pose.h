#pragma once

#include "engine/scene/Math.h"

namespace Brackenvow
{
/// Where something stands, within its parent or in the world.
struct Pose
{
    Vector3 Position{0};
    Quaternion Rotation = NoRotation;
    Vector3 Scale{1};
};

/// The shorter way round. Cheaper than a spherical blend, and as good between nearby rotations.
inline Quaternion BlendRotations(Quaternion from, Quaternion to, float amount)
{
    return glm::normalize(from * (1 - amount) + to * (glm::dot(from, to) < 0 ? -amount : amount));
}

inline Pose Blend(const Pose& from, const Pose& to, float amount)
{
    return {glm::mix(from.Position, to.Position, amount), BlendRotations(from.Rotation, to.Rotation, amount),
            glm::mix(from.Scale, to.Scale, amount)};
}
} // namespace Brackenvow
