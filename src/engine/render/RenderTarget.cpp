/*
 * Wraps a framebuffer, either the window's or one with colour and depth storage that is allocated
 * the first time it is bound, copied or read. All access goes through Framebuffer, which triggers
 * that allocation. Single-sampled colour lives in a texture that shaders can read, multisampled
 * colour in a renderbuffer that has to be copied out first.
 */
#include "engine/render/RenderTarget.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Brackenvow
{
namespace
{
// Attaches to the framebuffer bound at the time, so the caller must bind it first.
GpuObject AttachRenderbuffer(GLenum attachment, GLenum format, int samples, int width, int height)
{
    GpuObject buffer(GpuObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    // One sample is passed as 0, because a driver may round 1 up to real multisampling. The buffer
    // would then no longer match a single-sampled colour texture, and the framebuffer would be
    // incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    return buffer;
}

GpuObject AttachTexture(int width, int height)
{
    GpuObject texture(GpuObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Clamping keeps filtering at the border from mixing in the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
    return texture;
}

void Unpremultiply(Pixel& pixel)
{
    // Zero alpha has no colour to recover and would divide by zero; full alpha needs no change.
    if (pixel.A == 0 || pixel.A == 255)
        return;
    // A channel of 64 at alpha 128 becomes 127. Additive drawing can leave a channel above its
    // alpha, such as 200 at 100, which would give 510 without the limit.
    for (std::uint8_t* channel : {&pixel.R, &pixel.G, &pixel.B})
        *channel = std::uint8_t(std::min(255, *channel * 255 / pixel.A));
}
} // namespace

RenderTarget::RenderTarget(int width, int height, int samples) : _width(width), _height(height), _samples(samples) {}

RenderTarget RenderTarget::Window(int width, int height)
{
    RenderTarget target(width, height);
    target._isWindow = true;
    return target;
}

void RenderTarget::Bind()
{
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glViewport(0, 0, _width, _height);
}

void RenderTarget::BindColor(int unit)
{
    glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    glBindTexture(GL_TEXTURE_2D, _color.Name());
}

void RenderTarget::CopyTo(RenderTarget& destination)
{
    const GLuint source = Framebuffer();
    destination.Bind();
    // Bind sets both the reading and the drawing side, so the source has to be bound for reading
    // afterwards.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    // OpenGL ES resolves samples only between identical rectangles, hence the need for equal
    // sizes.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image RenderTarget::ReadPixels()
{
    Bind();
    Image image(_width, _height);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    // OpenGL returns the bottom row first, so rows are swapped end for end. Of 5 rows, 0 and 1
    // change places with 4 and 3, and row 2 stays.
    for (int y = 0; y < _height / 2; ++y)
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + _width, &image.At(0, _height - 1 - y));
    std::ranges::for_each(image.Pixels(), Unpremultiply);
    return image;
}

unsigned RenderTarget::Framebuffer()
{
    if (!_isWindow && !_framebuffer)
        Allocate();
    return _framebuffer.Name();
}

void RenderTarget::Allocate()
{
    // Held locally until the check has passed: after a failure _framebuffer is still empty, and
    // the next use tries again.
    GpuObject framebuffer(GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    _color = _samples > 1 ? AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, _samples, _width, _height)
                          : AttachTexture(_width, _height);
    // Takes the same sample count as the colour, since mixed counts make a framebuffer incomplete.
    _depth = AttachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, _samples, _width, _height);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("This device cannot draw a picture of {}x{}.", _width, _height));
    _framebuffer = std::move(framebuffer);
}
} // namespace Brackenvow
