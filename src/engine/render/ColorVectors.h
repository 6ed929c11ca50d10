/*
 * Copies a colour's channels into a vector unchanged, with or without alpha.
 */
#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Math.h"

namespace Brackenvow
{
inline Vector3 Rgb(Color color)
{
    return {color.R, color.G, color.B};
}

inline Vector4 Rgba(Color color)
{
    return {color.R, color.G, color.B, color.A};
}
} // namespace Brackenvow
