/*
 * Draws a quad just above the ground under an object, and takes part in the render system's decals
 * while enabled.
 */
#include "engine/render/GroundDecal.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteBatch.h"
#include "engine/scene/World.h"

namespace Brackenvow
{
void GroundDecal::Draw(SpriteBatch& batch) const
{
    constexpr float Lift = 0.03f;
    constexpr float SoftEdge = 0.3f;
    const Vector3 forward = GetTransform().Forward();
    // Without the y part the quad stays level when the object tilts.
    const Quaternion heading = LookRotation({forward.x, 0, forward.z});
    // A Size.x of 1 gives a half width of 0.5 + 0.3 = 0.8.
    batch.AddQuad(Sprite, GetTransform().Position() + Axis::Up * Lift, heading * Axis::Right * (Size.x / 2 + SoftEdge),
                  heading * Axis::Forward * (Size.y / 2 + SoftEdge), Tint, 0);
}

void GroundDecal::OnEnable()
{
    WhileEnabled += GetWorld().GetSystem<RenderSystem>().Decals.Join(*this);
}
} // namespace Brackenvow
