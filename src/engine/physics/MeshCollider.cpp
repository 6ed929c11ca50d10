/*
 * Finds where the ray crosses the plane of each triangle, as a distance and the weights `u` and
 * `v` of two corners, and keeps the nearest crossing that lies within its triangle.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/render/Mesh.h"

namespace Brackenvow
{
std::optional<Collider::Contact> MeshCollider::Intersect(Vector3 origin, Vector3 direction) const
{
    // Without some slack a ray can slip between two triangles, or miss the ground that it starts on.
    constexpr float Slack = 1e-5f;

    std::optional<Contact> nearest;
    const auto indices = _mesh->Indices();
    for (std::size_t first = 0; first < indices.size(); first += 3)
    {
        const auto corner = [&](std::size_t index) { return _mesh->Vertices()[indices[first + index]].Position; };
        const Vector3 side1 = corner(1) - corner(0);
        const Vector3 side2 = corner(2) - corner(0);
        const Vector3 normal = glm::cross(side1, side2);
        const float facing = -glm::dot(direction, normal);
        // The ray runs along the plane, or the triangle has no area; neither can be divided by.
        if (facing == 0)
            continue;

        const Vector3 offset = origin - corner(0);
        const Vector3 across = glm::cross(offset, direction) / facing;
        const float u = glm::dot(side2, across);
        const float v = -glm::dot(side1, across);
        const float along = glm::dot(offset, normal) / facing;
        // A crossing is inside when all three weights are at least 0, and ahead when `along` is;
        // the smallest decides for all four. The normal is turned towards the side that the ray
        // comes from.
        if (std::min({u, v, 1 - u - v, along}) >= -Slack && (!nearest || along < nearest->Along))
            nearest = {std::max(0.0f, along), normal * glm::sign(facing)};
    }
    return nearest;
}
} // namespace Brackenvow
