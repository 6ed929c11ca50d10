/*
 * Turns bone declarations into a flat list in which each parent stands before its children, adding
 * the left bone of a pair right after the right one. The other methods rely on that order.
 */
#include "bake/geometry/Skeleton.h"

#include "bake/geometry/Mesh.h"

namespace Brackenvow::Bake
{

Skeleton::Skeleton(std::span<const BoneSource> sources)
{
    for (const BoneSource& source : sources)
    {
        const std::size_t index = _bones.size();
        if (index > 0 && !source.Parent)
            source.Name.Fail("only the first bone may be without a parent");
        const auto parent = source.Parent ? std::optional(IndexOf(source.Parent)) : std::nullopt;
        // The twin's index is known before the twin exists: "ArmR" at 3 points to 4, and "ArmL" at
        // 4 back to 3. The root is never paired.
        const bool isPair = parent && source.Name->ends_with('R');
        Add(source.Name, {*source.Name, parent, source.At, isPair ? index + 1 : index});
        if (isPair)
        {
            const std::string left = source.Name->substr(0, source.Name->size() - 1) + "L";
            // A parent in the middle is its own twin, so both sides then share it.
            Add(source.Name, {left, _bones[*parent].Twin, source.At * MirrorX, index});
        }
    }
}

void Skeleton::Add(const Reference& declaration, Bone bone)
{
    if (_bones.size() == MaxBones)
        declaration.Fail("a skeleton has at most " + std::to_string(MaxBones) + " bones");
    if (!_indices.emplace(bone.Name, _bones.size()).second)
        declaration.Fail("there already is a bone \"" + bone.Name + "\"");
    _bones.push_back(std::move(bone));
}

vec3 Skeleton::OffsetFromParent(std::size_t bone) const
{
    const auto parent = _bones[bone].Parent;
    return _bones[bone].Position - (parent ? _bones[*parent].Position : vec3(0));
}

std::size_t Skeleton::CommonAncestor(std::span<const std::size_t> bones) const
{
    // `bones` must not be empty.
    std::size_t ancestor = bones.front();
    for (std::size_t bone : bones)
    {
        // Parents come first, so the later of the two cannot be above the other.
        while (bone != ancestor)
        {
            std::size_t& later = bone > ancestor ? bone : ancestor;
            // The later bone has an index above 0, so it has a parent.
            later = *_bones[later].Parent;
        }
    }
    return ancestor;
}

} // namespace Brackenvow::Bake
