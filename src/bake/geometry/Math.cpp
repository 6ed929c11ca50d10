/*
 * Supplies the rotations, placements, noise and curves that the geometry code builds on. The
 * functions keep no state, so equal input gives equal output.
 */
#include "bake/geometry/Math.h"

#include <algorithm>

namespace Brackenvow::Bake
{

namespace
{

float LatticeValue(glm::ivec3 cell)
{
    // Unsigned arithmetic wraps, so negative cells can be hashed as well. The top 16 bits of the
    // hash then map 0 to -1 and 65535 to 1.
    const glm::uvec3 bits(cell);
    unsigned hash = bits.x * 0x8da6b343u ^ bits.y * 0xd8163841u ^ bits.z * 0xcb1ab31fu;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    hash = (hash ^ hash >> 12) * 0x297a2d39u;
    return static_cast<float>(hash >> 16) / 32767.5f - 1;
}

} // namespace

quat Rotation(vec3 degrees)
{
    const vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, vec3(0, 1, 0)) * glm::angleAxis(angles.x, vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, vec3(0, 0, 1));
}

mat4 Placement(vec3 at, vec3 degrees, vec3 scale)
{
    return glm::scale(glm::translate(mat4(1), at) * glm::mat4_cast(Rotation(degrees)), scale);
}

vec3 Direction(vec3 vector)
{
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : vec3(0, 1, 0);
}

float Noise(vec3 point)
{
    // Rounding down rather than towards zero keeps the noise continuous at negative places: -0.2
    // lies 0.8 into cell -1.
    const glm::ivec3 cell(glm::floor(point));
    // Easing makes the slope zero at the cell borders, which avoids creases there.
    const vec3 within = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
    float sum = 0;
    for (int corner = 0; corner < 8; ++corner)
    {
        const glm::ivec3 offset(corner & 1, corner >> 1 & 1, corner >> 2);
        const vec3 share = glm::mix(1.0f - within, within, vec3(offset));
        sum += share.x * share.y * share.z * LatticeValue(cell + offset);
    }
    return sum;
}

std::vector<vec4> Spline(std::span<const vec4> points, int steps, bool closed)
{
    const int count = static_cast<int>(points.size());
    // An open curve repeats its end points as the missing neighbours, and a closed one wraps
    // around.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<vec4> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i)
    {
        const vec4 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < steps; ++step)
        {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            curve.push_back(b +
                            0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    // Each segment leaves out its end, which the next one starts with, so an open curve still
    // lacks its last point: 3 points with 4 steps give 2 * 4 + 1 = 9, or 12 when closed.
    if (!closed)
        curve.push_back(points.back());
    return curve;
}

} // namespace Brackenvow::Bake
