/*
 * Loads the typefaces with FreeType and answers for their glyphs in ems, or as bitmaps at a
 * requested size. The constructor opens and checks both faces, and lookups then fill a cache for
 * each typeface. A glyph carries the font it was really found in, which kerning and rasterizing
 * use to pick the face.
 */
#include "engine/ui/text/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace Brackenvow::UI
{
namespace
{
// In the order of `Font`, whose values index the typefaces.
constexpr std::array Files = {"body.ttf", "title.ttf"};

float ToEms(FT_Face face, FT_Pos units)
{
    return static_cast<float>(units) / face->units_per_EM;
}
} // namespace

void Fonts::Closer::operator()(FT_LibraryRec_* library) const
{
    FT_Done_FreeType(library);
}

// Faces must close before their library, which would otherwise free them first. `_typefaces` is
// declared after `_library` and so is destroyed before it.
void Fonts::Closer::operator()(FT_FaceRec_* face) const
{
    FT_Done_Face(face);
}

Fonts::Fonts(const std::filesystem::path& folder)
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library))
        throw std::runtime_error("Cannot start the font library");
    _library.reset(library);

    for (size_t i = 0; i < Files.size(); ++i)
    {
        const std::string file = folder / Files[i];
        FT_Face face = nullptr;
        // The face is owned before the checks below, so a throw still closes it.
        if (!FT_New_Face(library, file.c_str(), 0, &face))
            _typefaces[i].Face.reset(face);
        if (!face || !FT_IS_SCALABLE(face) || FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE))
            throw std::runtime_error("Cannot read the font " + file);
        _typefaces[i].CapitalHeight = ToEms(face, face->glyph->metrics.horiBearingY);
    }
}

Glyph Fonts::Find(Font font, char32_t letter)
{
    const auto [entry, isNew] = _typefaces[static_cast<size_t>(font)].Glyphs.try_emplace(letter);
    if (isNew)
    {
        entry->second = Load(font, letter);
        // The substitute is cached under the letter in the font that was asked for. If neither
        // font has it, the missing glyph is cached as well.
        if (entry->second.IsMissing())
            entry->second = Load(font == Font::Body ? Font::Title : Font::Body, letter);
    }
    return entry->second;
}

Glyph Fonts::Load(Font font, char32_t letter) const
{
    FT_Face face = Of(font).Face.get();
    const FT_UInt index = FT_Get_Char_Index(face, letter);
    const bool loaded = !FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE);
    return {font, index, loaded ? ToEms(face, face->glyph->advance.x) : 0};
}

float Fonts::Kerning(const Glyph& left, const Glyph& right) const
{
    FT_Face face = Of(left.Face).Face.get();
    FT_Vector kerning{};
    // Glyph indices mean something only within their own face, so a pair from two fonts gets no
    // kerning.
    if (left.Face != right.Face || FT_Get_Kerning(face, left.Index, right.Index, FT_KERNING_UNSCALED, &kerning))
        return 0;
    return ToEms(face, kerning.x);
}

GlyphBitmap Fonts::Rasterize(const Glyph& glyph, int pixelsPerEm) const
{
    FT_Face face = Of(glyph.Face).Face.get();
    // The size belongs to the face and must be set before loading. A width of 0 means the same as
    // the height.
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) ||
        FT_Load_Glyph(face, glyph.Index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width),
                       static_cast<int>(source.rows),
                       face->glyph->bitmap_left,
                       face->glyph->bitmap_top,
                       {}};
    for (int y = 0; y < bitmap.Height; ++y)
    {
        // Rows may be padded, so each is found by the pitch and copied by the width. The copy is
        // needed because the next load into this face overwrites the buffer.
        const uint8_t* row = source.buffer + static_cast<ptrdiff_t>(y) * source.pitch;
        bitmap.Coverage.insert(bitmap.Coverage.end(), row, row + bitmap.Width);
    }
    return bitmap;
}
} // namespace Brackenvow::UI
