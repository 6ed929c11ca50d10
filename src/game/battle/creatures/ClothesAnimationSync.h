#pragma once

#include "engine/scene/GameObject.h"

namespace Brackenvow
{

class SkinnedMeshRenderer;

/// Binds the skinned mesh of its object, a part, to the bones of the same names in a body's skeleton.
class ClothesAnimationSync final : public Component
{
public:
    /// Whether `candidate` has every bone that the part needs.
    bool CanCreateBoneMap(const SkinnedMeshRenderer& candidate) const;
    void SetTarget(const SkinnedMeshRenderer& target);

private:
    SkinnedMeshRenderer& OwnMesh() const;
};

} // namespace Brackenvow
