/*
 * Turns hex text into a colour and gives nothing for malformed text.
 */
#include "engine/scene/Color.h"

#include <charconv>

namespace Brackenvow
{

std::optional<Color> Color::Parse(std::string_view text)
{
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha))
        return std::nullopt;

    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        return std::nullopt;
    // Alpha is the lowest byte: "#ff000080" splits into 0xff0000 and 128 / 255, about 0.5.
    return hasAlpha ? Hex(value >> 8, static_cast<float>(value & 0xff) / 255) : Hex(value);
}

} // namespace Brackenvow
