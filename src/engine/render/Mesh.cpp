/*
 * Checks and completes triangle data when a mesh is made, and uploads it when it is first drawn.
 * The constructor makes no GL calls, so it needs no context. Draw and DrawWelded keep separate
 * buffers that differ only in their normals. When the context ends, their layout objects test
 * false, and the next draw uploads again from the vertices kept in memory.
 */
#include "engine/render/Mesh.h"

#include "engine/render/VertexLayout.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <stdexcept>

namespace Brackenvow
{
namespace
{
// Atomic because meshes may be made on several threads at once; the first id is 1.
std::atomic<std::uint64_t> MeshesMade = 0;

// Normals that cancel out leave a sum near zero, which cannot be normalised.
Vector3 DirectionOrUp(Vector3 sum)
{
    return glm::dot(sum, sum) > 1e-20f ? glm::normalize(sum) : Axis::Up;
}

// Sums the normals of the faces around each vertex, and uses the sum only where the normal is
// missing. The cross products keep their length, so larger triangles weigh more.
void FillMissingNormals(std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices)
{
    const auto lacksNormal = [](const Vertex& vertex) { return vertex.Normal == Vector3(0); };
    if (std::ranges::none_of(vertices, lacksNormal))
        return;

    std::vector<Vector3> sums(vertices.size(), Vector3(0));
    for (std::size_t first = 0; first < indices.size(); first += 3)
    {
        const auto corner = [&](std::size_t index) { return vertices[indices[first + index]].Position; };
        // The order of the operands decides the side: corners (0,0,0), (1,0,0) and (0,1,0) give
        // (0,0,-1). Swapping them would turn these normals round.
        const Vector3 face = glm::cross(corner(2) - corner(0), corner(1) - corner(0));
        for (const std::uint32_t index : indices.subspan(first, 3))
            sums[index] += face;
    }
    for (std::size_t index = 0; index < vertices.size(); ++index)
        if (lacksNormal(vertices[index]))
            vertices[index].Normal = DirectionOrUp(sums[index]);
}

// Groups vertices whose positions are exactly equal. At a cube's corner the normals along three
// axes become one, with about 0.58 on each axis.
std::vector<Vertex> WeldNormals(std::vector<Vertex> vertices)
{
    const auto place = [](const Vertex& vertex) {
        return std::array{vertex.Position.x, vertex.Position.y, vertex.Position.z};
    };
    std::map<std::array<float, 3>, Vector3> sums;
    for (const Vertex& vertex : vertices)
        sums.try_emplace(place(vertex), 0.0f).first->second += vertex.Normal;
    for (Vertex& vertex : vertices)
        vertex.Normal = DirectionOrUp(sums[place(vertex)]);
    return vertices;
}
} // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)), _id(++MeshesMade)
{
    const auto isOutOfRange = [this](std::uint32_t index) { return index >= _vertices.size(); };
    // Must come before the normals are filled in, which reads indices in threes and without a
    // range check.
    if (_indices.size() % 3 != 0 || std::ranges::any_of(_indices, isOutOfRange))
        throw std::invalid_argument("a mesh has triangles with missing vertices");

    FillMissingNormals(_vertices, _indices);
    for (const Vertex& vertex : _vertices)
        _bounds.Include(vertex.Position);
}

void Mesh::Draw() const
{
    if (!_plain.Layout)
        _plain = Upload(_vertices);
    Draw(_plain);
}

void Mesh::DrawWelded() const
{
    if (!_welded.Layout)
        _welded = Upload(WeldNormals(_vertices));
    Draw(_welded);
}

Mesh::Buffers Mesh::Upload(std::span<const Vertex> vertices) const
{
    using enum GpuObject::Kind;
    Buffers buffers = {GpuObject(VertexArray), GpuObject(Buffer), GpuObject(Buffer)};
    glBindVertexArray(buffers.Layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, buffers.Vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), GL_STATIC_DRAW);
    // The bound vertex array remembers this buffer, so drawing needs to bind only the layout.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.Indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(Indices().size_bytes()), _indices.data(), GL_STATIC_DRAW);
    SetVertexLayout(sizeof(Vertex), {{3, GL_FLOAT, false, offsetof(Vertex, Position)},
                                     {3, GL_FLOAT, false, offsetof(Vertex, Normal)},
                                     {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, Tint)},
                                     {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, Surface)},
                                     {2, GL_FLOAT, false, offsetof(Vertex, Uv)},
                                     {4, GL_UNSIGNED_BYTE, false, offsetof(Vertex, Joints)},
                                     {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, Weights)}});
    return buffers;
}

void Mesh::Draw(const Buffers& buffers) const
{
    glBindVertexArray(buffers.Layout.Name());
    glDrawElements(GL_TRIANGLES, GLsizei(_indices.size()), GL_UNSIGNED_INT, nullptr);
    Gpu::Statistics().Count(int(_indices.size() / 3));
}
} // namespace Brackenvow
