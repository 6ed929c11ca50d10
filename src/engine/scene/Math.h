#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// The world is left-handed: +X right, +Y up, +Z forward, one unit a metre. GLM leaves values uninitialised unless
// they are written with braces.
namespace Brackenvow
{

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

namespace Axis
{
inline const Vector3 Right{1, 0, 0};
inline const Vector3 Up{0, 1, 0};
inline const Vector3 Forward{0, 0, 1};
} // namespace Axis

inline const Quaternion NoRotation{1, 0, 0, 0};

struct Ray
{
    Vector3 PointAt(float distance) const { return Origin + Direction * distance; }

    Vector3 Origin{};
    /// Of length 1.
    Vector3 Direction{0, 0, 1};
};

/// The vector at length 1, or zero if it is too short to have a direction.
Vector3 NormalizedOrZero(Vector3 vector);

/// Degrees about Z, then X, then Y: roll, pitch (positive looks down) and yaw (positive turns right).
Quaternion FromEuler(Vector3 degrees);

/// Turns +Z to `forward`, keeping +Y as near to `up` as it can. No rotation for a zero `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);

/// The shortest turn from one direction to another.
Quaternion FromToRotation(Vector3 from, Vector3 to);

/// Scales, then rotates, then moves.
Matrix Compose(Vector3 position, Quaternion rotation, Vector3 scale);

} // namespace Brackenvow
