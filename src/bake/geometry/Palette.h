#pragma once

#include "bake/geometry/Math.h"
#include "bake/pipeline/Source.h"

namespace Brackenvow::Bake
{

/// Colours by name. A colour in a source is "#rrggbb" or one of these names.
using Palette = std::map<std::string, Reference>;

/// The colour as sRGB; white when it was left out.
vec3 ColorOf(const Reference& color, const Palette& palette);

/// `base` with some colours replaced or added. A change may name a colour of `base`.
Palette Recolor(const Palette& base, const Palette& changes);

} // namespace Brackenvow::Bake
