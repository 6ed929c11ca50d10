#pragma once

#include "bake/geometry/Math.h"

#include <array>
#include <functional>

namespace Brackenvow::Bake
{

inline constexpr std::size_t MaxBones = 24;

/// How strongly each bone of the skeleton, by index, moves a vertex.
using BoneWeights = std::array<float, MaxBones>;

struct Vertex
{
    vec3 Position{0};
    vec3 Normal{0, 1, 0};
    /// sRGB.
    vec3 Color{1};
    float Glow = 0;
    float Gloss = 0;
    float Sway = 0;
    BoneWeights Weights{};
};

Vertex Mix(const Vertex& from, const Vertex& to, float share);

using Triangle = std::array<unsigned, 3>;

/// Negative inside a shape and positive outside; roughly the distance to its surface.
using DistanceFunction = std::function<float(vec3)>;

/// Triangles in the engine's space. The cross product of a triangle's first two edges points outward.
struct Mesh
{
    std::vector<Vertex> Vertices;
    std::vector<Triangle> Triangles;

    void Append(const Mesh& other);
    /// Keeps the faces outward, even when the matrix mirrors.
    void Transform(const mat4& matrix);
    /// Gives each vertex the mean normal of the triangles that share it.
    void SmoothNormals();
    /// Gives each triangle its own vertices and normal.
    void Facet();
    void RemoveUnusedVertices();
};

struct MeshHalves
{
    Mesh Inside;
    Mesh Outside;
};

/// Cuts the triangles along the shape's surface.
MeshHalves Split(const Mesh& mesh, const DistanceFunction& shape);

} // namespace Brackenvow::Bake
