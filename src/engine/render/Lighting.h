#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Math.h"

#include <boost/describe/class.hpp>

namespace Brackenvow
{
/// The light, sky and fog of one place, as a designer writes them in content/lighting/. The defaults are a golden hour.
struct Lighting
{
    /// Towards the sun.
    Vector3 SunDirection{-0.5f, 0.7f, -0.5f};
    Color SunColor = Color::Hex(0xfff0d2);
    /// The light that reaches shaded surfaces from above, and from below.
    Color ShadeColor = Color::Hex(0x8f94c4);
    Color BounceColor = Color::Hex(0x8c8478);
    Color RimColor = Color::Hex(0xffe2b0);
    float RimStrength = 0.45f;
    float Exposure = 1.08f;

    Color SkyTop = Color::Hex(0x5c9bd6);
    Color SkyMiddle = Color::Hex(0xb5d3e0);
    /// The sky at eye level, and the colour of the fog.
    Color Horizon = Color::Hex(0xffe0b0);
    float SunGlow = 0.5f;
    float FogStart = 18;
    float FogEnd = 70;
    float FogMax = 0.9f;

    /// Sun shadows fall only within this ball.
    Vector3 ShadowCenter{0};
    float ShadowRadius = 22;
    float Vignette = 0.25f;

    /// Throws std::runtime_error, naming the field, when a value makes no sense.
    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(Lighting, (),
                      (SunDirection, SunColor, ShadeColor, BounceColor, RimColor, RimStrength, Exposure, SkyTop,
                       SkyMiddle, Horizon, SunGlow, FogStart, FogEnd, FogMax, ShadowCenter, ShadowRadius, Vignette))
} // namespace Brackenvow
