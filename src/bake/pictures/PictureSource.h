#pragma once

#include "bake/pipeline/Source.h"

// What an artist writes in content/art/pictures/. docs/art.md explains it.
namespace Brackenvow::Bake
{

/// What goes into the blanks of a drawing, by their names.
using Values = std::map<std::string, std::string>;

struct PictureSet
{
    /// Where the PNG files go, below the output folder.
    std::string Folder;
    /// Width and height in pixels.
    Located<std::array<int, 2>> Size;
    /// For every picture that does not say otherwise.
    Values Shared;
    std::map<std::string, Located<Values>> Pictures;
};
BOOST_DESCRIBE_STRUCT(PictureSet, (), (Folder, Size, Shared, Pictures))

/// What all the sets draw on.
struct PictureLibrary
{
    /// An icon collection in Iconify's format, relative to the library's file.
    std::string Glyphs;
    /// A picture takes the values of the palette that its "Palette" names.
    std::map<std::string, Values> Palettes;
};
BOOST_DESCRIBE_STRUCT(PictureLibrary, (), (Glyphs, Palettes))

} // namespace Brackenvow::Bake
