#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Brackenvow
{
Texture::Texture(Image image, TextureOptions options) : _image(std::move(image)), _options(options) {}

void Texture::Paste(const Image& source, int x, int y)
{
    _image.Paste(source, x, y);
    const int begin = std::clamp(y, 0, Height());
    const int end = std::clamp(y + source.Height(), 0, Height());
    _staleBegin = _staleBegin == _staleEnd ? begin : std::min(_staleBegin, begin);
    _staleEnd = std::max(_staleEnd, end);
}

void Texture::Bind(int unit) const
{
    glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    if (_texture)
        glBindTexture(GL_TEXTURE_2D, _texture.Name());
    else
        Allocate();
    if (_staleBegin < _staleEnd)
        UploadStaleRows();
}

void Texture::Allocate() const
{
    _texture = GpuObject(GpuObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const GLint wrap = _options.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _options.Mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    _staleBegin = 0;
    _staleEnd = Height();
}

void Texture::UploadStaleRows() const
{
    const auto stale =
        _image.Pixels().subspan(std::size_t(_staleBegin * Width()), std::size_t((_staleEnd - _staleBegin) * Width()));
    std::vector<Pixel> premultiplied(stale.begin(), stale.end());
    for (Pixel& pixel : premultiplied)
        for (std::uint8_t* channel : {&pixel.R, &pixel.G, &pixel.B})
            *channel = std::uint8_t((*channel * pixel.A + 127) / 255);

    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _staleBegin, Width(), _staleEnd - _staleBegin, GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied.data());
    if (_options.Mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    _staleBegin = _staleEnd = 0;
}
} // namespace Brackenvow
