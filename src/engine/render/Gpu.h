#pragma once

namespace Brackenvow
{
/// What was sent to the GPU since the figures were last reset.
struct DrawStatistics
{
    int DrawCalls = 0;
    int Triangles = 0;

    void Count(int triangles)
    {
        ++DrawCalls;
        Triangles += triangles;
    }
};

/// Announces that an OpenGL ES 3 context is current on the main thread. Whoever makes the context holds
/// one for as long as it lives; there is at most one at a time. Resources upload themselves on first
/// use, and again under a later context, so everything but drawing works without one.
class Gpu
{
public:
    Gpu();
    ~Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    static bool IsAvailable();
    static DrawStatistics& Statistics();

    /// Deletes the GL objects whose owners have gone. Main thread.
    static void CollectGarbage();

    /// Returns once all that was drawn is finished, for measuring.
    static void WaitUntilIdle();
};

/// Owns one GL object. It is made on the main thread, but may be dropped on any thread, and after its context.
class GpuObject
{
public:
    enum class Kind
    {
        Texture,
        Buffer,
        VertexArray,
        Framebuffer,
        Renderbuffer,
        Program,
    };

    GpuObject() = default;
    /// Throws when there is no context.
    explicit GpuObject(Kind kind);
    GpuObject(GpuObject&& other) noexcept;
    GpuObject& operator=(GpuObject&& other) noexcept;
    ~GpuObject();

    /// False when empty, or when made under a context that has since ended.
    explicit operator bool() const;
    unsigned Name() const { return _name; }

private:
    Kind _kind = Kind::Texture;
    unsigned _name = 0;
    unsigned _context = 0;
};
} // namespace Brackenvow
