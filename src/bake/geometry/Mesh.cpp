/*
 * Edits meshes held as a list of vertices and triangles that index into it: joining, transforming,
 * recomputing normals and cutting along a shape. A step that rebuilds the vertex list has to
 * renumber the triangles with it. Split finds where edges cross the surface, blends new vertices
 * there with Mix, and lets RemoveUnusedVertices reduce each half to what it uses.
 */
#include "bake/geometry/Mesh.h"

#include <algorithm>
#include <map>

namespace Brackenvow::Bake
{

namespace
{

vec3 AreaNormal(const Mesh& mesh, const Triangle& triangle)
{
    const vec3 first = mesh.Vertices[triangle[0]].Position;
    // The length is twice the triangle's area, so large triangles count for more when
    // SmoothNormals adds these up.
    return glm::cross(mesh.Vertices[triangle[1]].Position - first, mesh.Vertices[triangle[2]].Position - first);
}

/// How far along the way from a point inside the shape to one outside its surface lies.
float FindCrossing(vec3 inside, vec3 outside, const DistanceFunction& shape)
{
    float share = 0.5f;
    // Eight halving steps bring the share within about 0.002 of a crossing. It never reaches 0 or
    // 1, so the new vertex stays apart from both ends.
    for (float step = 0.25f; step > 0.001f; step /= 2)
        share += shape(glm::mix(inside, outside, share)) < 0 ? step : -step;
    return share;
}

} // namespace

Vertex Mix(const Vertex& from, const Vertex& to, float share)
{
    // These values follow the order of the fields in Vertex; the weights come last and are filled
    // in below.
    Vertex mixed{glm::mix(from.Position, to.Position, share), Direction(glm::mix(from.Normal, to.Normal, share)),
                 glm::mix(from.Color, to.Color, share),       glm::mix(from.Glow, to.Glow, share),
                 glm::mix(from.Gloss, to.Gloss, share),       glm::mix(from.Sway, to.Sway, share)};
    for (std::size_t bone = 0; bone < MaxBones; ++bone)
        mixed.Weights[bone] = glm::mix(from.Weights[bone], to.Weights[bone], share);
    return mixed;
}

void Mesh::Append(const Mesh& other)
{
    const auto base = static_cast<unsigned>(Vertices.size());
    Vertices.insert(Vertices.end(), other.Vertices.begin(), other.Vertices.end());
    for (const auto& [a, b, c] : other.Triangles)
        Triangles.push_back({base + a, base + b, base + c});
}

void Mesh::Transform(const mat4& matrix)
{
    // The inverse transpose keeps normals perpendicular under uneven scale. The matrix must be
    // invertible.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex& vertex : Vertices)
    {
        vertex.Position = matrix * vec4(vertex.Position, 1);
        vertex.Normal = Direction(forNormals * vertex.Normal);
    }
    if (glm::determinant(matrix) < 0)
    {
        for (Triangle& triangle : Triangles)
            std::swap(triangle[1], triangle[2]);
    }
}

void Mesh::SmoothNormals()
{
    // A vertex without triangles keeps a zero sum and ends up with an upward normal.
    std::vector<vec3> sums(Vertices.size(), vec3(0));
    for (const Triangle& triangle : Triangles)
    {
        for (const unsigned corner : triangle)
            sums[corner] += AreaNormal(*this, triangle);
    }
    for (std::size_t i = 0; i < sums.size(); ++i)
        Vertices[i].Normal = Direction(sums[i]);
}

void Mesh::Facet()
{
    std::vector<Vertex> corners;
    for (Triangle& triangle : Triangles)
    {
        const vec3 normal = Direction(AreaNormal(*this, triangle));
        for (unsigned& corner : triangle)
        {
            corners.push_back(Vertices[corner]);
            corners.back().Normal = normal;
            corner = static_cast<unsigned>(corners.size() - 1);
        }
    }
    Vertices = std::move(corners);
}

void Mesh::RemoveUnusedVertices()
{
    constexpr unsigned Unseen = ~0u;
    std::vector<unsigned> newIndices(Vertices.size(), Unseen);
    std::vector<Vertex> used;
    for (Triangle& triangle : Triangles)
    {
        for (unsigned& corner : triangle)
        {
            if (newIndices[corner] == Unseen)
            {
                newIndices[corner] = static_cast<unsigned>(used.size());
                used.push_back(Vertices[corner]);
            }
            corner = newIndices[corner];
        }
    }
    Vertices = std::move(used);
}

MeshHalves Split(const Mesh& mesh, const DistanceFunction& shape)
{
    std::vector<Vertex> vertices = mesh.Vertices;
    std::vector<bool> isInside;
    for (const Vertex& vertex : vertices)
        isInside.push_back(shape(vertex.Position) < 0);

    std::map<std::pair<unsigned, unsigned>, unsigned> crossings;
    const auto cross = [&](unsigned from, unsigned to) {
        // Inside goes first, so that both triangles on an edge find the same entry and share one
        // vertex, which leaves no crack. FindCrossing relies on this order too.
        if (!isInside[from])
            std::swap(from, to);
        const auto [entry, isNew] = crossings.try_emplace({from, to}, static_cast<unsigned>(vertices.size()));
        if (isNew)
        {
            const float share = FindCrossing(vertices[from].Position, vertices[to].Position, shape);
            vertices.push_back(Mix(vertices[from], vertices[to], share));
        }
        return entry->second;
    };

    MeshHalves halves;
    const auto sideOf = [&](unsigned corner) -> auto& {
        return (isInside[corner] ? halves.Inside : halves.Outside).Triangles;
    };
    for (Triangle triangle : mesh.Triangles)
    {
        const auto& [lone, b, c] = triangle;
        // Only corners are tested, so a triangle with all three on one side stays whole.
        if (isInside[lone] == isInside[b] && isInside[b] == isInside[c])
        {
            sideOf(lone).push_back(triangle);
            continue;
        }
        // Turns the triangle until `lone` is the corner alone on its side, without changing the
        // winding. Inside, outside, inside becomes outside, inside, inside after one turn.
        while (isInside[b] != isInside[c])
            std::ranges::rotate(triangle, triangle.begin() + 1);
        const unsigned towardsB = cross(lone, b), towardsC = cross(lone, c);
        sideOf(lone).push_back({lone, towardsB, towardsC});
        // The rest of the triangle has four sides and is cut into two.
        sideOf(b).push_back({towardsB, b, c});
        sideOf(b).push_back({towardsB, c, towardsC});
    }
    for (Mesh* half : {&halves.Inside, &halves.Outside})
    {
        // Both halves index into the full list until their unused vertices are dropped.
        half->Vertices = vertices;
        half->RemoveUnusedVertices();
    }
    return halves;
}

} // namespace Brackenvow::Bake
