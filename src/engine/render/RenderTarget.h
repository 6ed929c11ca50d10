#pragma once

#include "engine/render/Gpu.h"
#include "engine/render/Image.h"

namespace Brackenvow
{
/// Somewhere to draw: RGBA colour with a 24-bit depth buffer and a stencil, holding premultiplied alpha.
/// Its memory is taken on first use. Main thread only.
class RenderTarget
{
public:
    /// Off-screen. With more than one sample it can only be drawn into and copied from.
    RenderTarget(int width, int height, int samples = 1);
    /// The window's own frame buffer, which has the given size.
    static RenderTarget Window(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    int Samples() const { return _samples; }

    /// Sends drawing here, with the viewport over all of it.
    void Bind();
    /// Lets shaders sample an off-screen target; (0, 0) is its bottom left corner.
    void BindColor(int unit);
    /// Copies the colour to a target of the same size, resolving samples.
    void CopyTo(RenderTarget& destination);
    /// Waits for drawing to finish and returns the picture.
    Image ReadPixels();

private:
    unsigned Framebuffer();
    void Allocate();

    int _width;
    int _height;
    int _samples;
    bool _isWindow = false;
    GpuObject _framebuffer;
    GpuObject _color;
    GpuObject _depth;
};
} // namespace Brackenvow
