/*
 * Builds a piece's own shape as a stack of rings and joins neighbouring rings with triangles. Each
 * kind of shape is first reduced to rings, with a single point where it closes, so that one
 * stitching loop serves them all. The back of a puffed sheet, the dents, the bend and the normals
 * follow in that order, each working on the result of the last.
 */
#include "bake/geometry/Primitives.h"

namespace Brackenvow::Bake
{

namespace
{

/// A loop of points, or a single one where the shape closes.
struct Ring
{
    std::vector<vec3> Points;
    /// From 0 at the base of the shape to 1 at its tip.
    float Along;
};

using Rings = std::vector<Ring>;

int AtLeast(const Located<int>& count, int least)
{
    if (*count < least)
        count.Fail("must be at least " + std::to_string(least));
    return *count;
}

template <class Point>
const std::vector<Point>& AtLeast(const Located<std::vector<Point>>& points, std::size_t least)
{
    if (points->size() < least)
        points.Fail("needs at least " + std::to_string(least) + " points");
    return *points;
}

float Share(std::size_t index, std::size_t count)
{
    return static_cast<float>(index) / static_cast<float>(count);
}

// Runs from `u` towards `v`. A radius near zero gives one point instead of `sides` equal ones, and
// `Stitch` then makes a fan without empty triangles.
std::vector<vec3> Circle(vec3 center, vec3 u, vec3 v, int sides)
{
    if (glm::length(u) < 1e-5f)
        return {center};
    std::vector<vec3> points;
    for (int i = 0; i < sides; ++i)
        points.push_back(center + u * std::cos(Tau * Share(i, sides)) + v * std::sin(Tau * Share(i, sides)));
    return points;
}

Rings Turned(std::span<const vec2> profile, int sides, vec3 scale = vec3(1))
{
    const auto [low, high] = std::ranges::minmax(profile, {}, [](vec2 point) { return point.y; });
    Rings rings;
    for (const vec2 point : profile)
    {
        // Goes by height, so y = 0, 1, 4 gives 0, 0.25, 1. A flat profile has no height to divide
        // by and goes by the order of its points.
        const float along =
            high.y > low.y ? (point.y - low.y) / (high.y - low.y) : Share(rings.size(), profile.size() - 1);
        // From +Z towards +X is counter-clockwise about +Y, the winding with which `Stitch` makes
        // faces point outward when the profile rises.
        rings.push_back(
            {Circle({0, point.y * scale.y, 0}, {0, 0, point.x * scale.z}, {point.x * scale.x, 0, 0}, sides), along});
    }
    return rings;
}

Rings BallRings(vec3 radii, int sides)
{
    // 8 sides give 4 bands of 45 degrees. The sine at the top is not exactly 0 in floats; the
    // tolerance in `Circle` closes the ball there.
    const int bands = std::max(2, (sides + 1) / 2);
    std::vector<vec2> profile;
    for (int i = 0; i <= bands; ++i)
        profile.emplace_back(std::sin(Tau / 2 * Share(i, bands)), -std::cos(Tau / 2 * Share(i, bands)));
    return Turned(profile, sides, radii);
}

Rings BoxRings(vec3 half)
{
    const auto corners = [&](float y) {
        return std::vector<vec3>{
            {half.x, y, half.z}, {half.x, y, -half.z}, {-half.x, y, -half.z}, {-half.x, y, half.z}};
    };
    // The single points are the centres of the bottom and the top, each of which becomes a fan of
    // four triangles.
    return {{{{0, -half.y, 0}}, 0}, {corners(-half.y), 0}, {corners(half.y), 1}, {{{0, half.y, 0}}, 1}};
}

Rings TubeRings(std::span<const vec4> path, int sides)
{
    Rings rings;
    // Slightly off the Z axis, so that a path straight along Z still leaves something after the
    // projection below.
    vec3 side = Direction({0.001f, 0.002f, 1});
    for (std::size_t i = 0; i < path.size(); ++i)
    {
        const vec3 ahead = Direction(path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]);
        // Carries the previous ring's side over, less its part along the path, so that the tube
        // does not twist between rings.
        side = Direction(side - ahead * glm::dot(side, ahead));
        // A radius below zero becomes 0, for which `Circle` closes the tube in a point.
        const float radius = std::max(path[i].w, 0.0f);
        rings.push_back(
            {Circle(path[i], side * radius, glm::cross(ahead, side) * radius, sides), Share(i, path.size() - 1)});
    }
    return rings;
}

/// The centre, then the outline counter-clockwise.
std::vector<vec2> OutlineOf(const Piece& piece)
{
    if (piece.Oval)
    {
        const auto points = Circle(vec3(0), {piece.Oval->x, 0, 0}, {0, piece.Oval->y, 0}, AtLeast(piece.Sides, 3));
        std::vector<vec2> outline{vec2(0)};
        outline.insert(outline.end(), points.begin(), points.end());
        return outline;
    }
    std::vector<vec4> corners;
    for (const vec2 point : std::span(AtLeast(piece.Sheet, 4)).subspan(1))
        corners.emplace_back(point, 0, 0);
    // Twice the signed area. It is negative for a clockwise outline, which is reversed so that the
    // sheet faces +Z.
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i)
        area += glm::cross(vec3(corners[i]), vec3(corners[(i + 1) % corners.size()])).z;
    if (area < 0)
        std::ranges::reverse(corners);

    std::vector<vec2> outline{piece.Sheet->front()};
    for (const vec4 point : Spline(corners, AtLeast(piece.Steps, 1), true))
        outline.emplace_back(point);
    return outline;
}

/// One face of a sheet, from the outline to the centre.
Rings SheetRings(const Piece& piece)
{
    const std::vector<vec2> outline = OutlineOf(piece);
    const int bands = AtLeast(piece.Rings, 1);
    Rings rings;
    for (int band = bands; band >= 0; --band)
    {
        // Puts the rings closer together near the outline, where the puff falls off fastest. With
        // 2 bands the middle ring has reach 0.62, `Along` 0.38 and 0.62 of the puff's height.
        const float reach = std::pow(Share(band, bands), 0.7f);
        Ring& ring = rings.emplace_back(Ring{{}, reach * reach});
        // At band 0 the reach is 0, so one point is enough and lands on the centre.
        for (const vec2 point : std::span(outline).subspan(1, band > 0 ? outline.size() - 1 : 1))
            ring.Points.emplace_back(glm::mix(outline.front(), point, reach), piece.Puff * (1 - reach * reach));
    }
    return rings;
}

Rings RingsOf(const Piece& piece)
{
    // The first shape that is present wins; a piece has one primitive at most.
    if (piece.Ball)
        return BallRings(*piece.Ball, AtLeast(piece.Sides, 3));
    if (piece.Box)
        return BoxRings(*piece.Box);
    if (piece.Lathe)
        return Turned(AtLeast(piece.Lathe, 2), AtLeast(piece.Sides, 3));
    if (piece.Tube)
        return TubeRings(Spline(AtLeast(piece.Tube, 2), AtLeast(piece.Steps, 1), false), AtLeast(piece.Sides, 3));
    return piece.Sheet || piece.Oval ? SheetRings(piece) : Rings();
}

/// Joins the last ring of the mesh, which has `upper` points, to the ring of `lower` points before it.
void Stitch(Mesh& mesh, unsigned lower, unsigned upper)
{
    const unsigned top = static_cast<unsigned>(mesh.Vertices.size()) - upper, bottom = top - lower;
    // The counts must be equal or one of them 1. Rings of 8 and 8 give 16 triangles, 1 and 8 give
    // 8, and two single points give none.
    for (unsigned i = 0; i < std::max(lower, upper); ++i)
    {
        if (lower > 1)
            mesh.Triangles.push_back({bottom + i, bottom + (i + 1) % lower, top + (i + 1) % upper});
        if (upper > 1)
            mesh.Triangles.push_back({bottom + i % lower, top + (i + 1) % upper, top + i});
    }
}

} // namespace

Mesh MeshPrimitive(const Piece& piece, const Palette& palette)
{
    const vec3 base = ColorOf(piece.Color, palette);
    const vec3 tip = piece.Tip ? ColorOf(piece.Tip, palette) : base;
    const Rings rings = RingsOf(piece);

    Mesh mesh;
    for (std::size_t i = 0; i < rings.size(); ++i)
    {
        const auto& [points, along] = rings[i];
        for (const vec3 point : points)
            mesh.Vertices.push_back(
                {.Position = point, .Color = glm::mix(base, tip, along), .Sway = piece.Sway * along});
        // Equal rings are not joined, so the surfaces on either side keep vertices of their own.
        // This is how a doubled lathe point makes a crease.
        if (i > 0 && points != rings[i - 1].Points)
            Stitch(mesh, static_cast<unsigned>(rings[i - 1].Points.size()), static_cast<unsigned>(points.size()));
    }
    if ((piece.Sheet || piece.Oval) && piece.Puff > 0)
    {
        // Copied before the dents, while the outline lies at z = 0. The noise depends on position
        // alone, so both edges move alike and the sheet stays closed.
        Mesh back = mesh;
        back.Transform(Placement(vec3(0), vec3(0), {1, 1, -1}));
        mesh.Append(back);
    }
    for (Vertex& vertex : mesh.Vertices)
    {
        vec3& at = vertex.Position;
        // `At` is part of the seed so that equal shapes in different places get different dents.
        const vec3 seed = at * 2.3f + piece.At * 5.0f;
        at += piece.Rough * vec3(Noise(seed), Noise(seed + 11.0f), Noise(seed + 23.0f));
        at.z += piece.Bend.x * at.x * at.x + piece.Bend.y * at.y * at.y;
        vertex.Glow = piece.Glow;
    }
    if (piece.Faceted || piece.Box)
        mesh.Facet();
    else
        mesh.SmoothNormals();
    return mesh;
}

} // namespace Brackenvow::Bake
