#include "bake/pictures/Collage.h"

namespace Brackenvow::Bake
{

namespace
{

constexpr std::string_view DrawingPrefix = "drawing:";
constexpr std::string_view GlyphPrefix = "glyph:";
/// Far more than any picture has, so that only a drawing that includes itself gets there.
constexpr int MaxBlanks = 2000;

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

std::string Collage::Compose(Values values) const
{
    if (const auto palette = values.find("Palette"); palette != values.end())
        values.merge(Values(Require(_palettes, palette->second, "palette")));

    std::string svg = "{{drawing:{{Drawing}}}}";
    for (int filled = 0; filled < MaxBlanks; ++filled)
    {
        // The last blank to open has no other inside it.
        const std::size_t open = svg.rfind("{{");
        if (open == svg.npos)
            return svg;
        const std::size_t close = svg.find("}}", open);
        if (close == svg.npos)
            throw std::runtime_error("a blank is not closed: " + svg.substr(open, 20));
        svg.replace(open, close + 2 - open, Fill(svg.substr(open + 2, close - open - 2), values));
    }
    throw std::runtime_error("a drawing or a value includes itself");
}

std::string Collage::Fill(const std::string& blank, const Values& values) const
{
    if (blank.starts_with(DrawingPrefix))
        return Require(_drawings, blank.substr(DrawingPrefix.size()), "drawing");
    if (!blank.starts_with(GlyphPrefix))
        return Require(values, blank, "value");

    const std::string name = blank.substr(GlyphPrefix.size());
    const JsonValue& body = _glyphs["icons"][name]["body"];
    if (body.IsNull())
        throw std::runtime_error("there is no glyph \"" + name + "\"");

    // Without a fill of its own a glyph takes that of the group around it, which may be a gradient.
    constexpr std::string_view OwnFill = R"( fill="currentColor")";
    auto svg = FromJsonValue<std::string>(body);
    for (std::size_t at = svg.find(OwnFill); at != svg.npos; at = svg.find(OwnFill, at))
        svg.erase(at, OwnFill.size());
    return svg;
}

} // namespace Brackenvow::Bake
