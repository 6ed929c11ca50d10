#pragma once

#include "engine/ui/Rect.h"
#include "engine/ui/text/Fonts.h"

namespace Brackenvow::UI
{
/// One picture holding every glyph drawn so far as distances to its outline, so that text is sharp at any size and can
/// be outlined. It only grows downwards. Owned by the interface system; main thread.
class GlyphAtlas
{
public:
    static constexpr int Width = 1024;
    static constexpr int Height = 2048;
    static constexpr int PixelsPerEm = 48;

    /// How many pixels from the outline the shades reach black (outside) and white (inside).
    static constexpr int Spread = 7;

    struct Entry
    {
        /// In ems from the pen, the spread included. Empty for a blank, or when the atlas is full.
        Rect Quad;
        /// The texture coordinates of the quad's two corners.
        Rect Texels;
    };

    /// Whole rows of the picture.
    struct Band
    {
        int Top = 0;
        int Rows = 0;
        const uint8_t* Pixels = nullptr;
    };

    explicit GlyphAtlas(const Fonts& fonts) : _fonts(fonts) {}

    const Entry& Find(const Glyph& glyph);

    /// The rows that changed since the last call. Good until the next `Find`.
    Band TakeChanges();

private:
    Entry Add(const GlyphBitmap& bitmap);

    const Fonts& _fonts;
    std::unordered_map<uint32_t, Entry> _entries;
    std::vector<uint8_t> _pixels;
    int _shelfTop = 0;
    int _shelfUsed = 0;
    int _bottom = 0;
    int _firstChangedRow = Height;
};
} // namespace Brackenvow::UI
