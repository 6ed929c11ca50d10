/*
 * Rebinds a skinned mesh by swapping its bone list for the bones of the same names in another
 * mesh. CanCreateBoneMap tests a candidate without changing anything, and should have said yes
 * before SetTarget replaces the list.
 */
#include "game/battle/creatures/ClothesAnimationSync.h"

#include "base/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <ranges>

namespace Brackenvow
{

namespace
{

// Searches from the back, so the last of several bones with the same name wins. Empty entries are
// skipped, and no match gives null.
Handle<GameObject> FindBone(const SkinnedMeshRenderer& mesh, const std::string& name)
{
    const auto bone = std::find_if(mesh.Bones.rbegin(), mesh.Bones.rend(),
                                   [&](const auto& each) { return each && each->Name == name; });
    return bone == mesh.Bones.rend() ? nullptr : *bone;
}

} // namespace

bool ClothesAnimationSync::CanCreateBoneMap(const SkinnedMeshRenderer& candidate) const
{
    return std::ranges::all_of(OwnMesh().Bones,
                               [&](const auto& bone) { return bool(FindBone(candidate, bone->Name)); });
}

void ClothesAnimationSync::SetTarget(const SkinnedMeshRenderer& target)
{
    std::vector<Handle<GameObject>>& own = OwnMesh().Bones;
    // Keeps the size and order of the old list, since a skinned mesh refers to its bones by index.
    std::vector<Handle<GameObject>> mapped(own.size());
    for (std::size_t index = 0; index < own.size(); ++index)
    {
        mapped[index] = FindBone(target, own[index]->Name);
        if (!mapped[index])
        {
            Log::Info("Unable to map bone \"" + own[index]->Name + "\" to target skeleton.");
            break;
        }
    }
    own = std::move(mapped);
}

SkinnedMeshRenderer& ClothesAnimationSync::OwnMesh() const
{
    return *Handle(GetObject().GetComponent<SkinnedMeshRenderer>());
}

} // namespace Brackenvow
