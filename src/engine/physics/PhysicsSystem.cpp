/*
 * Finds the nearest hit by taking the ray into each collider's own space, where the shape tests
 * it, and bringing the result back to the world.
 */
#include "engine/physics/PhysicsSystem.h"

#include <glm/matrix.hpp>

namespace Brackenvow
{
std::optional<RaycastHit> PhysicsSystem::Raycast(const Ray& ray, LayerMask layers) const
{
    std::optional<RaycastHit> nearest;
    for (Collider* collider : Colliders.Members())
    {
        const Matrix& toWorld = collider->GetTransform().LocalToWorld();
        // An object scaled to 0 along an axis has no inverse.
        if (!collider->GetObject().Layer.IsIn(layers) || glm::determinant(toWorld) == 0)
            continue;

        // The direction keeps its scale, so the distance along it is that in the world.
        const Matrix toLocal = glm::inverse(toWorld);
        // In an object scaled by 2, a direction of length 1 becomes 0.5 long, so a face 4 away, or
        // 2 in its space, is still at 4.
        const auto contact = collider->Intersect(toLocal * Vector4(ray.Origin, 1), toLocal * Vector4(ray.Direction, 0));
        if (!contact || (nearest && contact->Along >= nearest->Distance))
            continue;
        // Multiplying from the left applies the transposed inverse, which keeps the normal upright
        // on the surface under uneven scaling.
        const Vector3 normal = glm::normalize(Vector3(Vector4(contact->Normal, 0) * toLocal));
        nearest = {ray.PointAt(contact->Along), normal, contact->Along, collider, collider->GetObject()};
    }
    return nearest;
}
} // namespace Brackenvow
