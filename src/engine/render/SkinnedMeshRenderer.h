#pragma once

#include "engine/render/MeshRenderer.h"

namespace Brackenvow
{
/// Shows meshes that are bent by bones, which are ordinary objects. Where its own object stands does not matter.
class SkinnedMeshRenderer final : public MeshRenderer
{
public:
    /// What vertex.glsl has room for.
    static constexpr std::size_t MaxBones = 48;

    SkinnedMeshRenderer(std::vector<MeshPart> parts, std::vector<Matrix> inverseBindPoses)
        : MeshRenderer(std::move(parts)), _inverseBindPoses(std::move(inverseBindPoses))
    {}

    /// One for each inverse bind pose. Assign others to bind it to another skeleton. What follows an empty or destroyed
    /// bone stays with the renderer's object.
    std::vector<Handle<GameObject>> Bones;

    void Submit(std::vector<DrawItem>& items) override;

private:
    std::vector<Matrix> _inverseBindPoses;
    std::vector<Vector4> _boneRows;
};
} // namespace Brackenvow
