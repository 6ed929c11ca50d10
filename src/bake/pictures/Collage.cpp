/*
 * Fills templates by recursion. Expand takes the innermost blank, Fill tells by its prefix whether
 * it asks for a drawing, a glyph or a value, and drawings and values go back through Expand one
 * level deeper. Nothing here changes a member, so one collage can compose many pictures.
 */
#include "bake/pictures/Collage.h"

namespace Brackenvow::Bake
{

namespace
{

constexpr std::string_view DrawingPrefix = "drawing:";
constexpr std::string_view GlyphPrefix = "glyph:";
constexpr std::string_view InPalette = " in ";
constexpr int MaxDepth = 16;

// The fault names no place, because the name comes from the middle of a text; BakeSets catches it
// and adds the picture's location.
template <class T>
const T& Require(const std::map<std::string, T>& declared, const std::string& name, const std::string& kind)
{
    const auto found = declared.find(name);
    if (found == declared.end())
        throw std::runtime_error("there is no " + kind + " \"" + name + "\"");
    return found->second;
}

} // namespace

Collage::Collage(std::map<std::string, std::string> drawings, std::map<std::string, Values> palettes, JsonValue glyphs)
    : _drawings(std::move(drawings)), _palettes(std::move(palettes)), _glyphs(std::move(glyphs))
{}

std::string Collage::Compose(const Values& values) const
{
    // The inner blanks go first: with Drawing "leaf" and Palette "autumn" this becomes
    // `{{drawing:leaf in autumn}}`, and only then is the drawing looked up.
    return Expand(values.contains("Palette") ? "{{drawing:{{Drawing}} in {{Palette}}}}" : "{{drawing:{{Drawing}}}}",
                  values, 0);
}

std::string Collage::Expand(std::string text, const Values& values, int depth) const
{
    // Without this limit, a value that holds its own blank would recurse until the stack ran out.
    if (depth > MaxDepth)
        throw std::runtime_error("a drawing or a value includes itself");

    // The last blank to open has no other inside it.
    for (std::size_t open = text.rfind("{{"); open != text.npos; open = text.rfind("{{", open))
    {
        const std::size_t close = text.find("}}", open);
        if (close == text.npos)
            throw std::runtime_error("a blank is not closed: " + text.substr(open, 20));
        const std::string blank = text.substr(open + 2, close - open - 2);
        // The search goes on leftwards from `open`, where the enclosing blank, if there is one,
        // now holds the filled text.
        text.replace(open, close + 2 - open, Fill(blank, values, depth + 1));
    }
    return text;
}

std::string Collage::Fill(const std::string& blank, const Values& values, int depth) const
{
    if (blank.starts_with(DrawingPrefix))
        return Drawing(blank.substr(DrawingPrefix.size()), values, depth);
    if (blank.starts_with(GlyphPrefix))
        return Glyph(blank.substr(GlyphPrefix.size()));
    return Expand(Require(values, blank, "value"), values, depth);
}

std::string Collage::Drawing(const std::string& request, const Values& values, int depth) const
{
    const std::size_t split = request.find(InPalette);
    Values recoloured;
    if (split != request.npos)
        recoloured = Require(_palettes, request.substr(split + InPalette.size()), "palette");
    // `insert` keeps entries that are already there, so the palette wins over the picture's
    // values. Drawings nested in this one inherit the recoloured values too.
    recoloured.insert(values.begin(), values.end());
    // Without a palette `split` is npos, and `substr` takes the whole request as the name.
    return Expand(Require(_drawings, request.substr(0, split), "drawing"), recoloured, depth);
}

std::string Collage::Glyph(const std::string& name) const
{
    const JsonValue& body = _glyphs["icons"][name]["body"];
    if (body.IsNull())
        throw std::runtime_error("there is no glyph \"" + name + "\"");

    // Without a fill of its own a glyph takes that of the group around it, which may be a gradient.
    constexpr std::string_view OwnFill = R"( fill="currentColor")";
    std::string svg = body.Text();
    for (std::size_t at = svg.find(OwnFill); at != svg.npos; at = svg.find(OwnFill, at))
        svg.erase(at, OwnFill.size());
    return svg;
}

} // namespace Brackenvow::Bake
