#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <span>
#include <vector>

namespace Brackenvow::Bake
{

using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

inline constexpr float Tau = 6.2831853f;
/// Multiplying by this swaps left and right.
inline constexpr vec3 MirrorX{-1, 1, 1};

/// Degrees about Z (lifts the right side), then X (bows forward), then Y (turns right).
quat Rotation(vec3 degrees);

mat4 Placement(vec3 at, vec3 degrees, vec3 scale);

/// The unit vector along `vector`, or up when it has no length.
vec3 Direction(vec3 vector);

/// Smooth, repeatable noise from -1 to 1, with features about one unit wide.
float Noise(vec3 point);

/// A Catmull-Rom curve through the points, with `steps` segments from each to the next.
std::vector<vec4> Spline(std::span<const vec4> points, int steps, bool closed);

} // namespace Brackenvow::Bake
