/*
 * Reads and writes colours as hex text, with the parsing left to Color::Parse.
 */
#include "engine/scene/MathJson.h"

#include <fmt/format.h>

namespace Brackenvow
{
void JsonMapping<Color>::Read(const JsonReader& json, Color& color)
{
    const std::optional<Color> parsed = Color::Parse(json.As<std::string>());
    if (!parsed)
        json.Fail("expected a colour such as \"#ffcc00\"");
    color = *parsed;
}

JsonValue JsonMapping<Color>::Write(const Color& color)
{
    // Clamping keeps each channel to two digits: 1.5 would otherwise give 383, or 17f. A channel
    // of 0.5 rounds to 128, written as 80.
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.R), byte(color.G), byte(color.B), byte(color.A));
}
} // namespace Brackenvow
