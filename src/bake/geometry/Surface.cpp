/*
 * Meshes the surface where a distance field is zero. Only the right half is built: a
 * coarse-to-fine search finds the cells near the surface, and their vertices and quads form a
 * dense net. That net is simplified, given normals, relaxed and finally mirrored. Until then the
 * vertices on the plane of symmetry must keep x at exactly 0, since that is how the mirroring
 * knows which ones to share.
 */
#include "bake/geometry/Surface.h"

#include "bake/geometry/Relax.h"

#include <meshoptimizer.h>

#include <unordered_map>

namespace Brackenvow::Bake
{

namespace
{

using glm::ivec3;

constexpr float CellSize = 0.0125f;
/// Cells from the origin to the edge of the sampled space.
constexpr int Reach = 160;

/// Surface nets over the right half of a field: a vertex in each cell that the surface crosses, and a quad about each
/// edge that it crosses. The first layer of cells straddles the plane of symmetry, and its vertices lie on that plane.
class HalfNet
{
public:
    explicit HalfNet(const Field& field) : _field(field)
    {
        // A power of two that divides `Reach`, so that halving ends at single cells and the blocks
        // fill the space, which ends 2 m from the origin.
        constexpr int Block = 8;
        for (int x = 0; x < Reach; x += Block)
            for (int y = -Reach; y < Reach; y += Block)
                for (int z = -Reach; z < Reach; z += Block)
                    Search({x, y, z}, Block);
    }

    // Moves the mesh out, so call it once.
    Mesh Take() { return std::move(_mesh); }

private:
    // Corner 0 lies half a cell left of the plane and corner 1 half a cell right of it.
    static vec3 PositionOf(vec3 corner) { return (corner - vec3(0.5f, 0, 0)) * CellSize; }
    // Ten bits each for y and z, which must stay from -512 to 511 to keep the keys distinct.
    static int KeyOf(ivec3 corner) { return corner.x << 20 | (corner.y + 512) << 10 | (corner.z + 512); }

    static ivec3 Unit(int axis)
    {
        ivec3 unit(0);
        unit[axis % 3] = 1;
        return unit;
    }

    static ivec3 CubeCorner(int index) { return {index & 1, index >> 1 & 1, index >> 2}; }

    float DistanceAt(ivec3 corner)
    {
        const auto [entry, isNew] = _distances.try_emplace(KeyOf(corner));
        if (isNew)
            entry->second = _field.Distance(PositionOf(corner));
        return entry->second;
    }

    void Search(ivec3 origin, int size)
    {
        if (size == 1)
            return AddQuads(origin);
        // A block's corners lie 0.87 sizes from its centre. The limit of 1.5 leaves room for
        // fields that overstate the distance; for a block of 8 it is 0.15 m.
        if (std::abs(DistanceAt(origin + size / 2)) > 1.5f * CellSize * static_cast<float>(size))
            return;
        for (int i = 0; i < 8; ++i)
            Search(origin + CubeCorner(i) * (size / 2), size / 2);
    }

    void AddQuads(ivec3 corner)
    {
        const bool isInside = DistanceAt(corner) < 0;
        // Edges that start at x = 0 are skipped: their quads would lie in the plane of symmetry or
        // belong to the left half.
        for (int axis = 0; axis < 3 && corner.x > 0; ++axis)
        {
            if (isInside == (DistanceAt(corner + Unit(axis)) < 0))
                continue;
            // Swapping the two directions turns the winding, so the quad faces outward whichever
            // end of the edge is inside.
            const ivec3 u = Unit(axis + (isInside ? 1 : 2)), v = Unit(axis + (isInside ? 2 : 1));
            const unsigned a = VertexIn(corner - u - v), b = VertexIn(corner - v);
            const unsigned c = VertexIn(corner), d = VertexIn(corner - u);
            _mesh.Triangles.push_back({a, b, c});
            _mesh.Triangles.push_back({a, c, d});
        }
    }

    unsigned VertexIn(ivec3 cell)
    {
        const auto [entry, isNew] = _vertices.try_emplace(KeyOf(cell), static_cast<unsigned>(_mesh.Vertices.size()));
        if (!isNew)
            return entry->second;
        vec4 sum(0);
        for (int i = 0; i < 8; ++i)
        {
            for (int axis = 0; axis < 3; ++axis)
            {
                // Starts only from corners at 0 on this axis, which visits each of the cell's
                // twelve edges once.
                if (CubeCorner(i)[axis] == 1)
                    continue;
                const ivec3 from = cell + CubeCorner(i);
                const float start = DistanceAt(from), end = DistanceAt(from + Unit(axis));
                // Adds the crossing point and counts it in `w`. Distances of -1 and 3 cross a
                // quarter of the way along. The count cannot be 0, as callers pass only cells
                // beside a crossed edge.
                if ((start < 0) != (end < 0))
                    sum += vec4(vec3(from) + vec3(Unit(axis)) * (start / (start - end)), 1);
            }
        }
        _mesh.Vertices.push_back({PositionOf(vec3(sum) / sum.w) * vec3(cell.x > 0, 1, 1)});
        return entry->second;
    }

    const Field& _field;
    Mesh _mesh;
    std::unordered_map<int, float> _distances;
    std::unordered_map<int, unsigned> _vertices;
};

void Simplify(Mesh& mesh, std::size_t triangles)
{
    unsigned* indices = mesh.Triangles.front().data();
    // Works in place and picks among the existing vertices without moving them, so the seam stays
    // at x = 0. The error limit of 1 is relative to the mesh's size, which leaves the triangle
    // count to decide.
    const std::size_t kept =
        meshopt_simplify(indices, indices, mesh.Triangles.size() * 3, &mesh.Vertices.front().Position.x,
                         mesh.Vertices.size(), sizeof(Vertex), triangles * 3, 1, 0, nullptr);
    mesh.Triangles.resize(kept / 3);
    mesh.RemoveUnusedVertices();
}

/// Adds the left half, sharing the vertices on the plane of symmetry.
void Complete(Mesh& mesh)
{
    std::vector<unsigned> twins(mesh.Vertices.size());
    for (unsigned i = 0; i < twins.size(); ++i)
    {
        const vec3 position = mesh.Vertices[i].Position;
        twins[i] = position.x == 0 ? i : static_cast<unsigned>(mesh.Vertices.size());
        if (twins[i] != i)
            mesh.Vertices.push_back({position * MirrorX, mesh.Vertices[i].Normal * MirrorX});
    }
    // Loops over a copy because the original grows. Mirroring reverses the winding, so two corners
    // trade places.
    for (const auto& [a, b, c] : std::vector(mesh.Triangles))
        mesh.Triangles.push_back({twins[a], twins[c], twins[b]});
}

} // namespace

Mesh MeshSurface(const Field& field, std::size_t triangles)
{
    Mesh mesh = HalfNet(field).Take();
    // `Simplify` takes the first triangle and vertex, so it needs a mesh that has some.
    if (mesh.Triangles.empty())
        return mesh;
    Simplify(mesh, triangles / 2);
    for (Vertex& vertex : mesh.Vertices)
        vertex.Normal = field.Normal(vertex.Position);
    Relax(mesh, field);
    Complete(mesh);
    return mesh;
}

} // namespace Brackenvow::Bake
