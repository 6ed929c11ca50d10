#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Roster.h"
#include "engine/scene/System.h"

namespace Brackenvow
{
struct RaycastHit
{
    Vector3 Point{0};
    Vector3 Normal{0};
    float Distance = 0;
    Handle<Brackenvow::Collider> Collider;
    /// The collider's own.
    Handle<GameObject> Object;
};

/// Casts rays against the enabled colliders of a world, as they stand at that moment.
class PhysicsSystem final : public System
{
public:
    /// The nearest hit on an object of those layers.
    std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers = AllLayers) const;

    Roster<Collider> Colliders;
};
} // namespace Brackenvow
