/*
 * Gathers mesh renderers once on creation and points them at this outline on each enabling;
 * renderers attached later stay unmarked until Reinitialize.
 */
#include "engine/render/Outline.h"

namespace Brackenvow
{
void Outline::UpdateRenderers()
{
    const auto renderers = GetObject().GetComponentsInChildren<MeshRenderer>(Inactive::Include);
    _renderers.assign(renderers.begin(), renderers.end());
}

void Outline::AddMaterials()
{
    for (const Handle<MeshRenderer>& renderer : _renderers)
        if (renderer)
            renderer->OutlinedBy = this;
}

void Outline::Reinitialize()
{
    UpdateRenderers();
    AddMaterials();
}
} // namespace Brackenvow
