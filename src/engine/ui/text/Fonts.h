#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Brackenvow::UI
{
enum class Font : uint8_t
{
    Body,
    Title,
};

/// A letter of a font. All measures are in ems.
struct Glyph
{
    Font Face = Font::Body;
    uint32_t Index = 0;
    float Advance = 0;

    /// No font has the letter: a box is drawn in its place.
    bool IsMissing() const { return Index == 0; }
};

/// A glyph drawn in shades of coverage, top row first.
struct GlyphBitmap
{
    int Width = 0;
    int Height = 0;
    int Left = 0;
    int Top = 0;
    std::vector<uint8_t> Coverage;
};

/// The game's typefaces. A letter that one lacks is taken from the other. Owned by the interface system; main thread.
class Fonts
{
public:
    /// Throws an error that names the file when a font is missing or damaged.
    explicit Fonts(const std::filesystem::path& folder);

    Glyph Find(Font font, char32_t letter);
    float Kerning(const Glyph& left, const Glyph& right) const;
    float CapitalHeight(Font font) const { return Of(font).CapitalHeight; }
    GlyphBitmap Rasterize(const Glyph& glyph, int pixelsPerEm) const;

private:
    struct Closer
    {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
    };

    struct Typeface
    {
        std::unique_ptr<FT_FaceRec_, Closer> Face;
        float CapitalHeight = 0;
        std::unordered_map<char32_t, Glyph> Glyphs;
    };

    const Typeface& Of(Font font) const { return _typefaces[static_cast<size_t>(font)]; }
    Glyph Load(Font font, char32_t letter) const;

    std::unique_ptr<FT_LibraryRec_, Closer> _library;
    std::array<Typeface, 2> _typefaces;
};
} // namespace Brackenvow::UI
