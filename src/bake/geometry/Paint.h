#pragma once

#include "bake/geometry/Field.h"

namespace Brackenvow::Bake
{

using Regions = std::map<std::string, std::vector<Solid>>;

/// A marking. It covers what lies within all the limits that it gives.
struct Paint
{
    Reference Color;
    std::vector<Solid> Within;
    /// The name of a region to stay within.
    Reference Region;
    /// Bands across this direction; its length is the number of bands a metre.
    std::optional<vec3> Stripes;
    /// Patches of about this size.
    float Patches = 0;
    /// How much the edge moves inward.
    float Inset = 0;
    /// How far the edge wanders, and over what length.
    vec2 Wobble{0, 1};
    /// The width of an airbrushed edge. At 0 the edge is crisp, which costs triangles.
    float Soft = 0;
    float Opacity = 1;
    float Glow = 0;
};
BOOST_DESCRIBE_STRUCT(Paint, (), (Color, Within, Region, Stripes, Patches, Inset, Wobble, Soft, Opacity, Glow))

void ApplyPaints(Mesh& mesh, std::span<const Paint> paints, const Palette& palette, const Regions& regions);

/// Darkens a colour as a painter would, keeping it saturated. `light` is from 0 to 1.
vec3 Shaded(vec3 color, float light);

} // namespace Brackenvow::Bake
