#include "engine/render/SkinnedMeshRenderer.h"

#include <glm/matrix.hpp>

namespace Brackenvow
{
void SkinnedMeshRenderer::Submit(std::vector<DrawItem>& items)
{
    Bounds rest;
    for (const MeshPart& part : Parts)
        rest.Include(part.Shape->GetBounds(), Matrix(1));

    // A vertex lies between the places to which each bone alone would take it, so these bounds always hold.
    Bounds posed;
    _boneRows.clear();
    for (std::size_t bone = 0; bone < std::min(_inverseBindPoses.size(), MaxBones); ++bone)
    {
        const bool isBound = bone < Bones.size() && Bones[bone];
        const Matrix skin = isBound ? Bones[bone]->GetTransform().LocalToWorld() * _inverseBindPoses[bone]
                                    : GetTransform().LocalToWorld();
        posed.Include(rest, skin);
        const Matrix rows = glm::transpose(skin);
        _boneRows.insert(_boneRows.end(), {rows[0], rows[1], rows[2]});
    }

    for (const MeshPart& part : Parts)
        items.push_back({.Part = &part, .Bones = _boneRows, .WorldBounds = posed, .Shadows = Shadows});
}
} // namespace Brackenvow
