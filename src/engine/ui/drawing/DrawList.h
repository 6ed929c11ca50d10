#pragma once

#include "engine/ui/Rect.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Brackenvow
{
class Texture;
}

namespace Brackenvow::UI
{
/// Which shader paints a polygon.
enum class Brush : uint8_t
{
    Flat,
    Box,
    Picture,
    Glyph,
};

/// A corner of a polygon. Lengths are in pixels; `content/shaders/interface.frag` says how each brush reads the fields.
struct Vertex
{
    Vector2 Position{0};
    Vector2 Texel{0};
    uint32_t Fill = 0;
    uint32_t Edge = 0;
    /// The offset from the middle of the shape, and half of its size.
    Vector4 Shape{0};
    /// Corner radius, edge width, sharpness and greyness.
    Vector4 Finish{0};
};

/// The polygons of one frame, gathered into as few draw calls as their overlaps allow: a polygon joins an earlier batch
/// of its kind unless something drawn since then lies under it. It borrows its textures for the frame.
class DrawList
{
public:
    struct Batch
    {
        Brush Kind = Brush::Flat;
        const Texture* Picture = nullptr;
        /// Three for each triangle.
        std::vector<Vertex> Vertices;
        std::vector<Rect> Covered;
        Rect Bounds;
    };

    /// Empties it for a frame of that screen.
    void Begin(const Rect& screen);

    /// Adds a convex polygon over all that were added before.
    void Add(Brush brush, const Texture* picture, std::span<const Vertex> polygon);

    std::span<const Batch> Batches() const { return {_batches.data(), _used}; }

    /// Whether nothing behind the interface shows. What such a cover hides of the interface is dropped too.
    bool CoversScreen() const { return _coversScreen; }

private:
    Batch& BatchFor(Brush brush, const Texture* picture, const Rect& bounds);

    // Batches past the used ones keep their memory for the next frame.
    std::vector<Batch> _batches;
    size_t _used = 0;
    Rect _screen;
    bool _coversScreen = false;
};
} // namespace Brackenvow::UI
