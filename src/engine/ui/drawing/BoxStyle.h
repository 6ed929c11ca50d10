#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Math.h"

#include <optional>

namespace Brackenvow::UI
{
/// How a rounded rectangle looks. Lengths are in canvas units.
struct BoxStyle
{
    /// A radius that makes a pill or a circle of any box.
    static constexpr float Round = 1e4f;

    Color Fill{0, 0, 0, 0};
    /// With this, the fill runs from `Fill` at the top to this colour at the bottom.
    std::optional<Color> FillBottom;
    float Radius = 0;

    /// Drawn inside the rectangle, over the fill.
    Color Edge{0, 0, 0, 0};
    float EdgeWidth = 0;

    /// Without blur it is a solid lip under the box, and without offset a glow.
    Color Shadow{0, 0, 0, 0};
    float ShadowBlur = 12;
    Vector2 ShadowOffset{0, -4};
};
} // namespace Brackenvow::UI
