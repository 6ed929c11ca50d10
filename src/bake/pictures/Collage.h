#pragma once

#include "bake/pictures/PictureSource.h"

namespace Brackenvow::Bake
{

/// Puts a picture's SVG together from drawings, glyphs and values, by filling in the blanks `{{Name}}`,
/// `{{glyph:name}}`, `{{drawing:name}}` and `{{drawing:name in palette}}`. Blanks may nest, and what fills one may hold
/// more of them.
class Collage
{
public:
    /// `glyphs` is a collection in Iconify's format.
    Collage(std::map<std::string, std::string> drawings, std::map<std::string, Values> palettes, JsonValue glyphs);

    /// Starts from the drawing that the value "Drawing" names. Throws std::runtime_error when a blank stays empty.
    std::string Compose(const Values& values) const;

private:
    std::string Expand(std::string text, const Values& values, int depth) const;
    std::string Fill(const std::string& blank, const Values& values, int depth) const;
    std::string Drawing(const std::string& request, const Values& values, int depth) const;
    std::string Glyph(const std::string& name) const;

    std::map<std::string, std::string> _drawings;
    std::map<std::string, Values> _palettes;
    JsonValue _glyphs;
};

} // namespace Brackenvow::Bake
