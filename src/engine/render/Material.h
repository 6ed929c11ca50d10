#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Math.h"

#include <memory>

namespace Brackenvow
{
class Texture;

/// How a surface takes the light. A value: each renderer has its own copy and may change it at any time.
struct Material
{
    enum class Blending
    {
        Opaque,
        Translucent,
        Additive,
    };

    /// Multiplies the vertex colours and the texture.
    Color BaseColor;
    std::shared_ptr<const Texture> BaseTexture;
    /// Added to the lit colour.
    Vector3 Emission{0};
    float Gloss = 0;
    float Rim = 1;
    /// The share of the distance fog that it takes.
    float Fog = 1;
    /// The strength of moving glints, for water and lava.
    float Ripple = 0;
    Blending Blend = Blending::Opaque;
    bool IsUnlit = false;
    bool IsDoubleSided = false;
};
} // namespace Brackenvow
