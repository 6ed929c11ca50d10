/*
 * Supplies the rotation and matrix helpers that glm lacks in this form. Directions pass through
 * NormalizedOrZero, so degenerate input yields a zero vector that the callers test for, not a
 * division by zero.
 */
#include "engine/scene/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace Brackenvow
{

Vector3 NormalizedOrZero(Vector3 vector)
{
    const float length = glm::length(vector);
    return length > 0.00001f ? vector / length : Vector3{};
}

Quaternion FromEuler(Vector3 degrees)
{
    const Vector3 angles = glm::radians(degrees);
    // The rightmost factor turns first: Z, then X, then Y.
    return glm::angleAxis(angles.y, Axis::Up) * glm::angleAxis(angles.x, Axis::Right) *
           glm::angleAxis(angles.z, Axis::Forward);
}

Quaternion LookRotation(Vector3 forward, Vector3 up)
{
    forward = NormalizedOrZero(forward);
    const Vector3 right = NormalizedOrZero(glm::cross(up, forward));
    // Zero when `forward` is zero or parallel to `up`, where no sideways axis exists.
    if (right == Vector3{})
        return FromToRotation(Axis::Forward, forward);
    // The matrix takes columns. Both inputs are perpendicular and of length 1, so their cross
    // product is too.
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quaternion FromToRotation(Vector3 from, Vector3 to)
{
    from = NormalizedOrZero(from);
    to = NormalizedOrZero(to);
    return from == Vector3{} || to == Vector3{} ? NoRotation : Quaternion(from, to);
}

Matrix Compose(Vector3 position, Quaternion rotation, Vector3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

} // namespace Brackenvow
