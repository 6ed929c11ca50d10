/*
 * Keeps an image in memory and makes a GL texture of it when it is first bound. Construction makes
 * no GL call, which leaves that work to Bind. Upload premultiplies a copy and, if mipmaps are
 * wanted, sends it followed by ever smaller versions from Halved; the stored image keeps its plain
 * colours for GetImage.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Brackenvow
{
namespace
{
constexpr std::uint8_t Pixel::* Colors[] = {&Pixel::R, &Pixel::G, &Pixel::B};
constexpr std::uint8_t Pixel::* Channels[] = {&Pixel::R, &Pixel::G, &Pixel::B, &Pixel::A};

// Works on its own copy. Adding 127 rounds to the nearest: 200 at alpha 128 becomes 100. Doing
// this before any halving keeps the colour of transparent pixels from bleeding into the smaller
// levels.
Image Premultiplied(Image image)
{
    for (Pixel& pixel : image.Pixels())
        for (const auto color : Colors)
            pixel.*color = std::uint8_t((pixel.*color * pixel.A + 127) / 255);
    return image;
}

/// The two pixels of one axis between which the middle of a smaller picture's pixel falls.
struct Neighbours
{
    int First;
    int Second;
    float ShareOfSecond;

    Neighbours(int index, int smallSize, int largeSize)
    {
        // Maps the middle of a small pixel into the large picture, measured from pixel middles.
        // From 4 pixels to 2, index 1 gives 2.5: pixels 2 and 3, half each. It is never negative
        // while the large size is at least the small one, so the cast below rounds down.
        const float middle = (float(index) + 0.5f) * float(largeSize) / float(smallSize) - 0.5f;
        First = int(middle);
        // Where a side is already 1 pixel, both neighbours are pixel 0.
        Second = std::min(First + 1, largeSize - 1);
        ShareOfSecond = middle - float(First);
    }

    float Mix(float first, float second) const { return first + (second - first) * ShareOfSecond; }
};

Image Halved(const Image& large)
{
    // A side stops at 1 while the other goes on shrinking: 8 by 2, 4 by 1, 2 by 1, 1 by 1.
    Image small(std::max(1, large.Width() / 2), std::max(1, large.Height() / 2));
    for (int y = 0; y < small.Height(); ++y)
    {
        const Neighbours rows(y, small.Height(), large.Height());
        for (int x = 0; x < small.Width(); ++x)
        {
            const Neighbours columns(x, small.Width(), large.Width());
            for (const auto channel : Channels)
            {
                const auto inRow = [&](int row) {
                    return columns.Mix(large.At(columns.First, row).*channel, large.At(columns.Second, row).*channel);
                };
                // Blends along two rows, then between them; the added half rounds to the nearest
                // byte.
                small.At(x, y).*channel = std::uint8_t(rows.Mix(inRow(rows.First), inRow(rows.Second)) + 0.5f);
            }
        }
    }
    return small;
}
} // namespace

Texture::Texture(Image image, TextureOptions options) : _image(std::move(image)), _options(options) {}

void Texture::Bind(int unit) const
{
    // The unit must be chosen first, because both branches bind to the active one. Upload leaves
    // its new texture bound, so it needs no second bind.
    glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    if (_texture)
        glBindTexture(GL_TEXTURE_2D, _texture.Name());
    else
        Upload();
}

void Texture::Upload() const
{
    _texture = GpuObject(GpuObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    const GLint wrap = _options.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The mipmap filter needs every level down to 1 by 1; with one missing, GL treats the texture
    // as incomplete and does not sample the image.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _options.Mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);

    // A software driver would compile shaders to make the smaller levels, and stall the frame for each of them.
    Image picture = Premultiplied(_image);
    // Each level is made from the one before, and the exit test follows the upload, so level 0 is
    // sent even without mipmaps.
    for (int level = 0;; ++level, picture = Halved(picture))
    {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, picture.Width(), picture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.Pixels().data());
        if (!_options.Mipmaps || picture.Pixels().size() <= 1)
            return;
    }
}
} // namespace Brackenvow
