/*
 * Holds a colour as four floats, with the arithmetic to build, tint and blend it. Channels are not
 * clamped here, so values outside 0 to 1 pass through.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Brackenvow
{

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color
{
    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1)
    {
        // The shift binds before the mask: 0xffcc00 >> 8 & 0xff is 0xcc, giving 204 / 255 = 0.8.
        // Bits above the lowest 24 are ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    /// From "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    bool operator==(const Color&) const = default;

    // Defined below the struct, because Color is still incomplete here.
    static const Color White, Black, Clear;

    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float share)
{
    // A share outside 0 to 1 extrapolates: from 0.2 to 0.6, a share of 2 gives 1.
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    return {mix(from.R, to.R), mix(from.G, to.G), mix(from.B, to.B), mix(from.A, to.A)};
}

} // namespace Brackenvow
