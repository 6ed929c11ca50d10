#pragma once

#include "engine/ui/text/Markup.h"
#include "engine/ui/text/TextStyle.h"

namespace Brackenvow::UI
{
/// A text set into a box: wrapped between words, shrunk until it fits, and cut only when nothing else helps.
struct TextLayout
{
    struct PlacedGlyph
    {
        Glyph Shape;
        /// On the baseline, from the point of the box that the text is aligned to.
        Vector2 Pen;
        std::optional<Color> Ink;
    };

    /// The size of a box that sets no limit.
    static constexpr float Unbounded = 1e5f;

    std::vector<PlacedGlyph> Glyphs;
    float FontSize = 0;
    int LineCount = 0;
    Vector2 Extent{0};

    /// Even at the smallest size a word had to be split, or the end left out.
    bool IsClipped = false;
    bool HasMissingGlyphs = false;

    static TextLayout Set(Fonts& fonts, std::string_view text, const TextStyle& style, Vector2 box);
};
} // namespace Brackenvow::UI
