/*
 * Cuts the ray down to its stretch inside the box, axis by axis. The entry is the farthest of the
 * near faces and the exit the nearest of the far ones; the ray hits if the entry comes first.
 */
#include "engine/physics/BoxCollider.h"

#include <limits>

namespace Brackenvow
{
std::optional<Collider::Contact> BoxCollider::Intersect(Vector3 origin, Vector3 direction) const
{
    Contact entry = {0, Vector3(0)};
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis)
    {
        const float toCenter = Center[axis] - origin[axis];
        if (direction[axis] == 0)
        {
            // A ray parallel to these two faces either misses or is not limited by them.
            if (std::abs(toCenter) > Size[axis] / 2)
                return std::nullopt;
            continue;
        }

        const float middle = toCenter / direction[axis];
        const float half = std::abs(Size[axis] / 2 / direction[axis]);
        exit = std::min(exit, middle + half);
        if (middle - half > entry.Along)
        {
            entry = {middle - half, Vector3(0)};
            entry.Normal[axis] = -glm::sign(direction[axis]);
        }
    }
    // The entry is still 0 when the ray starts inside or the box lies behind it.
    return entry.Along > 0 && entry.Along <= exit ? std::optional(entry) : std::nullopt;
}
} // namespace Brackenvow
