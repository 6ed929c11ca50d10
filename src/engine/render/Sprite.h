#pragma once

#include "engine/render/Texture.h"

#include <memory>

namespace Brackenvow
{
/// The margins of a sprite, in its pixels, that keep their size when it is stretched.
struct SliceBorders
{
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;
};

/// A region of an image in pixels, measured from its top left corner.
struct PixelRect
{
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

/// A region of a texture with what is needed to show it. Shared, and never changed once shown.
struct Sprite
{
    std::shared_ptr<const Texture> Source;
    PixelRect Region;
    SliceBorders Borders;
    /// At 100, one pixel is one interface unit; a sprite drawn at twice the resolution has 200.
    float PixelsPerUnit = 100;

    /// A sprite of the whole of a new texture.
    static std::shared_ptr<const Sprite> FromImage(Image image, SliceBorders borders = {}, float pixelsPerUnit = 100)
    {
        const PixelRect whole = {0, 0, image.Width(), image.Height()};
        return std::make_shared<Sprite>(std::make_shared<Texture>(std::move(image)), whole, borders, pixelsPerUnit);
    }
};

using SpritePtr = std::shared_ptr<const Sprite>;
} // namespace Brackenvow
