/*
 * Makes GL objects and puts off their deletion. A dropped GpuObject only adds its kind and name to
 * a list under a mutex; the GL delete calls happen in CollectGarbage, which also runs before each
 * new object is made. An object remembers the number of its context, so one from an ended context
 * tests false and is not queued.
 */
#include "engine/render/Gpu.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Brackenvow
{
namespace
{
using Kind = GpuObject::Kind;
using Garbage = std::vector<std::pair<Kind, GLuint>>;

/// Numbers the contexts from 1; 0 while there is none.
std::atomic<unsigned> CurrentContext = 0;
// Guards the list, and keeps a context from ending between the check in ~GpuObject and the
// queueing.
std::mutex GarbageMutex;
Garbage PendingGarbage;

GLuint Create(Kind kind)
{
    GLuint name = 0;
    switch (kind)
    {
    case Kind::Texture:
        glGenTextures(1, &name);
        break;
    case Kind::Buffer:
        glGenBuffers(1, &name);
        break;
    case Kind::VertexArray:
        glGenVertexArrays(1, &name);
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &name);
        break;
    case Kind::Renderbuffer:
        glGenRenderbuffers(1, &name);
        break;
    case Kind::Program:
        name = glCreateProgram();
        break;
    }
    return name;
}

void Delete(Kind kind, GLuint name)
{
    switch (kind)
    {
    case Kind::Texture:
        glDeleteTextures(1, &name);
        break;
    case Kind::Buffer:
        glDeleteBuffers(1, &name);
        break;
    case Kind::VertexArray:
        glDeleteVertexArrays(1, &name);
        break;
    case Kind::Framebuffer:
        glDeleteFramebuffers(1, &name);
        break;
    case Kind::Renderbuffer:
        glDeleteRenderbuffers(1, &name);
        break;
    case Kind::Program:
        glDeleteProgram(name);
        break;
    }
}

// Takes the whole list at once, so that the GL calls run without the lock and other threads need
// not wait for them.
Garbage TakeGarbage()
{
    const std::lock_guard lock(GarbageMutex);
    return std::exchange(PendingGarbage, {});
}
} // namespace

Gpu::Gpu()
{
    // Counts on across contexts: an object left from context 1 does not match context 2.
    static unsigned contexts = 0;
    if (IsAvailable())
        throw std::logic_error("There is a drawing context already; end it before making another.");
    CurrentContext = ++contexts;
}

Gpu::~Gpu()
{
    // The context takes its objects with it.
    const std::lock_guard lock(GarbageMutex);
    CurrentContext = 0;
    PendingGarbage.clear();
}

bool Gpu::IsAvailable()
{
    return CurrentContext != 0;
}

DrawStatistics& Gpu::Statistics()
{
    static DrawStatistics statistics;
    return statistics;
}

void Gpu::WaitUntilIdle()
{
    glFinish();
}

void Gpu::CollectGarbage()
{
    for (const auto& [kind, name] : TakeGarbage())
        Delete(kind, name);
}

GpuObject::GpuObject(Kind kind) : _kind(kind), _context(CurrentContext)
{
    if (!Gpu::IsAvailable())
        throw std::logic_error("Drawing needs a window or an OffscreenContext.");
    Gpu::CollectGarbage();
    _name = Create(kind);
}

GpuObject::GpuObject(GpuObject&& other) noexcept
{
    *this = std::move(other);
}

GpuObject& GpuObject::operator=(GpuObject&& other) noexcept
{
    // `other` receives the old GL name and queues it when destroyed. In the move constructor this
    // side starts empty, so `other` ends up empty.
    std::swap(_kind, other._kind);
    std::swap(_name, other._name);
    std::swap(_context, other._context);
    return *this;
}

GpuObject::~GpuObject()
{
    if (!*this)
        return;
    // The context may have ended since the test above, hence the second comparison under the lock.
    const std::lock_guard lock(GarbageMutex);
    if (_context == CurrentContext)
        PendingGarbage.emplace_back(_kind, _name);
}

GpuObject::operator bool() const
{
    return _name != 0 && _context == CurrentContext;
}
} // namespace Brackenvow
