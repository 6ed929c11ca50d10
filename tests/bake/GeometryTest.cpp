#include "bake/geometry/Primitives.h"
#include "bake/geometry/Surface.h"

#include <gtest/gtest.h>

namespace Brackenvow::Bake
{
namespace
{

/// Negative when the faces point inward.
float VolumeOf(const Mesh& mesh)
{
    float volume = 0;
    for (const auto& [a, b, c] : mesh.Triangles)
        volume += glm::dot(mesh.Vertices[a].Position, glm::cross(mesh.Vertices[b].Position, mesh.Vertices[c].Position));
    return volume / 6;
}

TEST(Geometry, MeltedSolidsBecomeOneClosedSurfaceWithinTheBudget)
{
    const auto solids = FromJson<std::vector<Solid>>(
        R"([{"Size": 0.2}, {"Path": [[0.15, 0, 0, 0.08], [0.35, 0.1, 0, 0.05]], "Blend": 0.05, "Mirror": true}])",
        JsonMode::Sparse);
    const Field field(solids);
    const Mesh mesh = MeshSurface(field, 400);

    EXPECT_LE(mesh.Triangles.size(), 400u);
    EXPECT_EQ(mesh.Vertices.size(), mesh.Triangles.size() / 2 + 2) << "not one closed surface without handles";
    EXPECT_NEAR(VolumeOf(mesh), 0.037f, 0.003f);
    for (const Vertex& vertex : mesh.Vertices)
        ASSERT_NEAR(field.Distance(vertex.Position), 0, 0.005f);
}

TEST(Geometry, PrimitivesFaceOutwardAlsoWhenMirrored)
{
    const std::pair<const char*, float> cases[] = {
        {R"({"Ball": 1, "Sides": 48})", 4.19f},
        {R"({"Box": [1, 0.5, 0.25]})", 1},
        {R"({"Lathe": [[0, 0], [1, 0], [1, 0], [0, 3]], "Sides": 48})", 3.14f},
        {R"({"Tube": [[-1, 0, 0, 0], [0, 0, 0, 1], [2, 0, 0, 0]], "Sides": 48})", 3.14f},
        {R"({"Sheet": [[0, 0], [1, 0], [0, 1], [-1, 0], [0, -1]], "Puff": 0.75})", 1},
        {R"({"Sheet": [[0, 0], [1, 0], [0, -1], [-1, 0], [0, 1]], "Puff": 0.75})", 1},
    };
    for (const auto& [source, volume] : cases)
    {
        Mesh mesh = MeshPrimitive(FromJson<Piece>(source, JsonMode::Sparse), {});
        EXPECT_NEAR(VolumeOf(mesh), volume, 0.05f) << source;
        mesh.Transform(Placement(vec3(0), vec3(0), MirrorX));
        EXPECT_NEAR(VolumeOf(mesh), volume, 0.05f) << source;
    }
}

TEST(Geometry, SplittingCutsAlongTheShapeAndLosesNothing)
{
    const Mesh ball = MeshPrimitive({.Ball = vec3(1)}, {});
    const auto [below, above] = Split(ball, [](vec3 point) { return point.y - 0.3f; });

    const auto height = [](const Vertex& vertex) { return vertex.Position.y; };
    EXPECT_NEAR(height(std::ranges::max(below.Vertices, {}, height)), 0.3f, 0.005f);
    EXPECT_NEAR(height(std::ranges::min(above.Vertices, {}, height)), 0.3f, 0.005f);
    EXPECT_NEAR(VolumeOf(below) + VolumeOf(above), VolumeOf(ball), 1e-4f);
}

} // namespace
} // namespace Brackenvow::Bake
