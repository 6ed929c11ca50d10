/*
 * Resolves colour names through a palette and parses the hex text they stand for.
 */
#include "bake/geometry/Palette.h"

#include <charconv>

namespace Brackenvow::Bake
{

namespace
{

const Reference& Spelled(const Reference& color, const Palette& palette)
{
    return color->starts_with('#') ? color : Resolve(color, palette, "colour");
}

} // namespace

vec3 ColorOf(const Reference& color, const Palette& palette)
{
    if (!color)
        return vec3(1);
    const Reference& text = Spelled(color, palette);
    const char* end = text->data() + text->size();
    unsigned bits = 0;
    // `from_chars` stops at the first character that is no hex digit, so stopping early means bad
    // text. "#ff8000" gives (1, 0.502, 0).
    if (text->size() != 7 || !text->starts_with('#') || std::from_chars(text->data() + 1, end, bits, 16).ptr != end)
        text.Fail("\"" + *text + "\" is not a colour of the form #rrggbb");
    return vec3(bits >> 16, bits >> 8 & 255, bits & 255) / 255.0f;
}

Palette Recolor(const Palette& base, const Palette& changes)
{
    Palette palette = base;
    // Looked up in `base`, not in `palette`, so that two names can swap colours.
    for (const auto& [name, color] : changes)
        palette[name] = Spelled(color, base);
    return palette;
}

} // namespace Brackenvow::Bake
