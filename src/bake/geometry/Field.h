#pragma once

#include "bake/geometry/Mesh.h"
#include "bake/geometry/Palette.h"
#include "bake/geometry/Skeleton.h"

namespace Brackenvow::Bake
{

/// A rounded shape: an ellipsoid with the radii `Size`, a box with those half sizes, or a limb along `Path`.
struct Solid
{
    vec3 At{0};
    vec3 Turn{0};
    /// For a limb, a scale.
    vec3 Size{1};
    bool Box = false;
    /// Points [x, y, z, radius] about `At`.
    Located<std::vector<vec4>> Path;
    /// How wide the fillet to the solids before this one is.
    float Blend = 0;
    /// Takes away instead of adding.
    bool Carve = false;
    /// Also on the left, there with the left bones.
    bool Mirror = false;
    /// The bones that move it, spread evenly along a limb.
    std::vector<Reference> Bones;
    Reference Color;
};
BOOST_DESCRIBE_STRUCT(Solid, (), (At, Turn, Size, Box, Path, Blend, Carve, Mirror, Bones, Color))

/// Solids melted into one surface. The solids must outlive the field.
class Field
{
public:
    explicit Field(std::span<const Solid> solids);

    float Distance(vec3 point) const;
    vec3 Normal(vec3 point) const;
    /// Where a ray first meets the surface, or else where it comes closest.
    vec3 Cast(vec3 from, vec3 direction) const;
    /// From 0 in a deep crease to 1 in the open.
    float Openness(vec3 point, vec3 normal) const;

    /// The colours and bones of the solids near a point on the surface, blended.
    vec3 ColorAt(vec3 point, const Palette& palette) const;
    BoneWeights WeightsAt(vec3 point, const Skeleton& skeleton) const;

private:
    struct Element
    {
        const Solid* Source;
        bool IsMirrored;
        mat4 ToLocal;
        std::vector<vec4> Curve;
    };

    struct Sample
    {
        float Distance;
        /// From 0 to 1 along a limb.
        float Along = 0;
    };

    static Sample Measure(const Element& element, vec3 point);
    /// Calls `visit(element, along, share)` for the solids near the point. The shares add up to one.
    void VisitNear(vec3 point, float reach, const std::function<void(const Element&, float, float)>& visit) const;

    std::vector<Element> _elements;
};

} // namespace Brackenvow::Bake
