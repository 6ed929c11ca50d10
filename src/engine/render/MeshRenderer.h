#pragma once

#include "engine/render/SceneView.h"
#include "engine/scene/GameObject.h"

namespace Brackenvow
{
class Outline;

/// Shows meshes at its object while it is enabled.
class MeshRenderer : public Component
{
public:
    explicit MeshRenderer(std::vector<MeshPart> parts) : Parts(std::move(parts)) {}

    std::vector<MeshPart> Parts;
    ShadowCasting Shadows = ShadowCasting::Dynamic;
    /// Set by the outline that has taken it in.
    Handle<Outline> OutlinedBy;

    /// Adds one item for each part, as it stands now.
    virtual void Submit(std::vector<DrawItem>& items);

private:
    void OnEnable() final;
};
} // namespace Brackenvow
