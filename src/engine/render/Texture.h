#pragma once

#include "engine/render/Gpu.h"
#include "engine/render/Image.h"

namespace Brackenvow
{
struct TextureOptions
{
    bool Mipmaps = true;
    bool Repeat = false;
};

/// An image that shaders can sample: (0, 0) is its top left corner, and samples have PREMULTIPLIED alpha.
/// Shared by whoever shows it. Any thread may make or drop one; only the main thread binds it.
class Texture
{
public:
    explicit Texture(Image image, TextureOptions options = {});

    int Width() const { return _image.Width(); }
    int Height() const { return _image.Height(); }
    const Image& GetImage() const { return _image; }

    /// Uploads the image if need be, and binds it to a texture unit.
    void Bind(int unit = 0) const;

private:
    void Upload() const;

    Image _image;
    TextureOptions _options;
    mutable GpuObject _texture;
};
} // namespace Brackenvow
