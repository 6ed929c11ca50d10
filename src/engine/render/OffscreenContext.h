#pragma once

#include "engine/render/Gpu.h"

namespace Brackenvow
{
/// An OpenGL ES 3 context that needs no display, current on the thread that made it. It has no
/// surface: draw into a RenderTarget.
class OffscreenContext
{
public:
    /// Throws std::runtime_error, with a line fit for the user, when the machine offers no such context.
    OffscreenContext();
    ~OffscreenContext();

private:
    Gpu _gpu;
    void* _display = nullptr;
    void* _context = nullptr;
};
} // namespace Brackenvow
