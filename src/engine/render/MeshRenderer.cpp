/*
 * Lists the meshes of an object as draw items, and takes part in the render system's meshes while
 * enabled.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

namespace Brackenvow
{
void MeshRenderer::Submit(std::vector<DrawItem>& items)
{
    const Matrix& world = GetTransform().LocalToWorld();
    for (const MeshPart& part : Parts)
    {
        // The item points into Parts, which must not be resized while items are in use.
        DrawItem& item = items.emplace_back(DrawItem{.Part = &part, .World = world, .Shadows = Shadows});
        item.WorldBounds.Include(part.Shape->GetBounds(), world);
    }
}

void MeshRenderer::OnEnable()
{
    WhileEnabled += GetWorld().GetSystem<RenderSystem>().Meshes.Join(*this);
}
} // namespace Brackenvow
