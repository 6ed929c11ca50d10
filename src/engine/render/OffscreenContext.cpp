/*
 * Opens a surfaceless EGL display, makes an OpenGL ES 3 context on it and keeps that context
 * current until destruction; each failed step ends in an exception naming it.
 */
#include "engine/render/OffscreenContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Brackenvow
{
namespace
{
// Must run straight after the failed call, since eglGetError reports on the latest EGL call only.
[[noreturn]] void Fail(const char* step)
{
    throw std::runtime_error(
        fmt::format("OpenGL ES 3 is not available: could not {} (EGL error {:#x}).", step, eglGetError()));
}
} // namespace

OffscreenContext::OffscreenContext()
{
    _display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (_display == EGL_NO_DISPLAY || !eglInitialize(_display, nullptr, nullptr))
        Fail("open the surfaceless display");

    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // The bound API decides which kind of context eglCreateContext makes.
    eglBindAPI(EGL_OPENGL_ES_API);
    _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (_context == EGL_NO_CONTEXT || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context))
        Fail("create a context");
}

OffscreenContext::~OffscreenContext()
{
    // The display stays initialised: it is one per process, and starting its driver again is slow.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    // Released first, because EGL puts off destroying a context that is still current.
    eglDestroyContext(_display, _context);
}
} // namespace Brackenvow
