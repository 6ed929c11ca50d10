/*
 * Joins the world's roster of colliders on being enabled, which is where raycasts look for it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/World.h"

namespace Brackenvow
{
void Collider::OnEnable()
{
    WhileEnabled += GetWorld().GetSystem<PhysicsSystem>().Colliders.Join(*this);
}
} // namespace Brackenvow
