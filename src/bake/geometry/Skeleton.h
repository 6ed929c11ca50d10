#pragma once

#include "bake/geometry/Math.h"
#include "bake/pipeline/Source.h"

namespace Brackenvow::Bake
{

struct BoneSource
{
    /// A name that ends in "R" also declares its mirror image, ending in "L".
    Reference Name;
    /// An earlier bone. Only the first bone has none.
    Reference Parent;
    /// In the model's space.
    vec3 At{0};
};
BOOST_DESCRIBE_STRUCT(BoneSource, (), (Name, Parent, At))

/// Bones at rest, parents first. None is rotated, so poses can be written along the model's own axes.
class Skeleton
{
public:
    struct Bone
    {
        std::string Name;
        std::optional<std::size_t> Parent;
        vec3 Position;
        /// The bone on the other side, or this one when it lies in the middle.
        std::size_t Twin;
    };

    Skeleton() = default;
    explicit Skeleton(std::span<const BoneSource> sources);

    const std::vector<Bone>& Bones() const { return _bones; }
    std::size_t IndexOf(const Reference& name) const { return Resolve(name, _indices, "bone"); }
    vec3 OffsetFromParent(std::size_t bone) const;
    /// The lowest bone that is, or lies above, each of these.
    std::size_t CommonAncestor(std::span<const std::size_t> bones) const;

private:
    void Add(const Reference& declaration, Bone bone);

    std::vector<Bone> _bones;
    std::map<std::string, std::size_t> _indices;
};

} // namespace Brackenvow::Bake
