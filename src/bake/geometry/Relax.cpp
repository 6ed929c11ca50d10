#include "bake/geometry/Relax.h"

#include <map>

namespace Brackenvow::Bake
{

namespace
{

constexpr int Rounds = 10;
/// Even a flat stretch counts as this curved, in radians a metre, for it has to bend when the creature moves.
constexpr float LeastCurvature = 2.5f;
/// A vertex whose normal agrees less than this with a neighbour's is the tip of an ear or a fin, and stays.
constexpr float TipAgreement = 0.25f;

/// Grows with how far the edges cut under the surface, and steeply when the triangle faces away from it.
float CostOf(const Mesh& mesh, const Triangle& triangle)
{
    const auto corner = [&](int i) -> const Vertex& { return mesh.Vertices[triangle[i % 3]]; };
    const vec3 facing =
        Direction(glm::cross(corner(1).Position - corner(0).Position, corner(2).Position - corner(0).Position));
    float cost = 0;
    for (int i = 0; i < 3; ++i)
    {
        const float length = glm::distance(corner(i).Position, corner(i + 1).Position);
        const float sag = length * (glm::distance(corner(i).Normal, corner(i + 1).Normal) + LeastCurvature * length);
        const float askew = 1 - glm::dot(facing, corner(i).Normal);
        cost += sag * sag + 0.1f * askew * askew * askew;
    }
    return cost;
}

void TurnEdges(Mesh& mesh)
{
    // From a directed edge to the triangle that has it, and that triangle's third corner.
    std::map<std::pair<unsigned, unsigned>, std::pair<Triangle*, unsigned>> edges;
    const auto enter = [&](Triangle& triangle) {
        for (int i = 0; i < 3; ++i)
            edges[{triangle[i], triangle[(i + 1) % 3]}] = {&triangle, triangle[(i + 2) % 3]};
    };
    std::ranges::for_each(mesh.Triangles, enter);

    for (Triangle& triangle : mesh.Triangles)
    {
        for (int i = 0; i < 3; ++i)
        {
            const unsigned a = triangle[i], b = triangle[(i + 1) % 3], c = triangle[(i + 2) % 3];
            const auto across = edges.find({b, a});
            if (across == edges.end())
                continue;
            const auto [other, d] = across->second;
            const bool isTaken = c == d || edges.contains({c, d}) || edges.contains({d, c});
            const bool liesOnSeam = mesh.Vertices[c].Position.x == 0 && mesh.Vertices[d].Position.x == 0;
            const Triangle first{c, a, d}, second{d, b, c};
            if (isTaken || liesOnSeam ||
                CostOf(mesh, first) + CostOf(mesh, second) >= CostOf(mesh, triangle) + CostOf(mesh, *other))
                continue;
            edges.erase({a, b});
            edges.erase({b, a});
            enter(triangle = first);
            enter(*other = second);
        }
    }
}

void Slide(Mesh& mesh, Vertex& vertex, std::span<const Triangle> fan, const Field& field)
{
    std::vector<vec3> neighbours;
    for (const Triangle& triangle : fan)
    {
        if (glm::dot(mesh.Vertices[triangle[1]].Normal, vertex.Normal) < TipAgreement)
            return;
        neighbours.push_back(mesh.Vertices[triangle[1]].Position);
    }
    const auto cost = [&] {
        float sum = 0;
        for (const Triangle& triangle : fan)
            sum += CostOf(mesh, triangle);
        return sum;
    };
    for (const vec3 neighbour : neighbours)
    {
        const Vertex before = vertex;
        const float costBefore = cost();
        const vec3 freedom(before.Position.x != 0, 1, 1);
        const vec3 moved = glm::mix(before.Position, neighbour, 0.12f) * freedom;
        vertex.Normal = field.Normal(moved);
        vertex.Position = (moved - vertex.Normal * field.Distance(moved)) * freedom;
        if (cost() >= costBefore || vertex.Position.x < 0)
            vertex = before;
    }
}

void SlideVertices(Mesh& mesh, const Field& field)
{
    // The triangles about each vertex, each starting at that vertex.
    std::vector<std::vector<Triangle>> fans(mesh.Vertices.size());
    for (const auto& [a, b, c] : mesh.Triangles)
    {
        fans[a].push_back({a, b, c});
        fans[b].push_back({b, c, a});
        fans[c].push_back({c, a, b});
    }
    for (std::size_t i = 0; i < fans.size(); ++i)
        Slide(mesh, mesh.Vertices[i], fans[i], field);
}

} // namespace

void Relax(Mesh& mesh, const Field& field)
{
    for (int round = 0; round < Rounds; ++round)
    {
        TurnEdges(mesh);
        SlideVertices(mesh, field);
    }
}

} // namespace Brackenvow::Bake
