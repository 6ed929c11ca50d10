#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Gpu.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Brackenvow
{
struct Vertex
{
    /// Four values, with 255 standing for 1.
    using Bytes = std::array<std::uint8_t, 4>;

    Vector3 Position{0};
    Vector3 Normal{0};
    /// sRGB and alpha.
    Bytes Tint = {255, 255, 255, 255};
    /// Emission, gloss and how far the wind moves it.
    Bytes Surface = {};
    Vector2 Uv{0};
    std::array<std::uint8_t, 4> Joints = {};
    Bytes Weights = {};
};

/// Triangles that never change, counter-clockwise as seen from their front. Shared by whoever draws them or collides
/// with them. Any thread may make or drop one; only the main thread draws it.
class Mesh
{
public:
    /// Vertices without a normal get a smooth one. Throws when an index is out of range.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    const Bounds& GetBounds() const { return _bounds; }

    /// Unlike its address, never that of an earlier mesh.
    std::uint64_t Id() const { return _id; }

    void Draw() const;
    /// Draws with one normal for each position, so that a swollen copy does not crack at hard edges.
    void DrawWelded() const;

private:
    struct Buffers
    {
        GpuObject Layout;
        GpuObject Vertices;
        GpuObject Indices;
    };

    Buffers Upload(std::span<const Vertex> vertices) const;
    void Draw(const Buffers& buffers) const;

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    Bounds _bounds;
    std::uint64_t _id;
    mutable Buffers _plain;
    mutable Buffers _welded;
};
} // namespace Brackenvow
