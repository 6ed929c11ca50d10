/*
 * Tints the vertices of a mesh, one paint after another, so that a later paint covers the earlier
 * ones. Each paint's limits become one distance function, negative where the paint applies. That
 * function either fades the tint from vertex to vertex or splits the mesh along a crisp edge.
 */
#include "bake/geometry/Paint.h"

namespace Brackenvow::Bake
{

namespace
{

DistanceFunction AreaOf(const Paint& paint, const Regions& regions)
{
    std::vector<Field> limits;
    if (!paint.Within.empty())
        limits.emplace_back(paint.Within);
    if (paint.Region)
        limits.emplace_back(Resolve(paint.Region, regions, "region"));

    // Holds `paint` by reference, so the function must not outlive it.
    return [&paint, limits](vec3 point) {
        const float shift = paint.Inset + paint.Wobble.x * Noise(point / paint.Wobble.y);
        // The largest distance wins, which intersects the limits. This start lets a paint without
        // limits cover the whole mesh.
        float distance = -1e6f;
        for (const Field& limit : limits)
            distance = std::max(distance, limit.Distance(point));
        if (paint.Stripes)
        {
            // 0 in the middle of a band and 0.25 at its edge. With `Stripes` (0, 4, 0), y = 0.125
            // gives phase 0 and a distance of -0.0625.
            const float phase = std::abs(glm::fract(glm::dot(point, *paint.Stripes)) - 0.5f);
            distance = std::max(distance, (phase - 0.25f) / glm::length(*paint.Stripes));
        }
        if (paint.Patches > 0)
            distance = std::max(distance, (Noise(point / paint.Patches + 7.3f) + 0.15f) * paint.Patches / 2);
        return distance + shift;
    };
}

void Apply(Mesh& mesh, const Paint& paint, vec3 color, const DistanceFunction& area)
{
    const auto tint = [&](Vertex& vertex, float share) {
        vertex.Color = glm::mix(vertex.Color, color, share * paint.Opacity);
        vertex.Glow = glm::mix(vertex.Glow, paint.Glow, share * paint.Opacity);
    };
    if (paint.Soft > 0)
    {
        for (Vertex& vertex : mesh.Vertices)
            tint(vertex, 1 - glm::smoothstep(-paint.Soft, paint.Soft, area(vertex.Position)));
        return;
    }
    MeshHalves halves = Split(mesh, area);
    for (Vertex& vertex : halves.Inside.Vertices)
        tint(vertex, 1);
    mesh = std::move(halves.Outside);
    mesh.Append(halves.Inside);
}

} // namespace

void ApplyPaints(Mesh& mesh, std::span<const Paint> paints, const Palette& palette, const Regions& regions)
{
    for (const Paint& paint : paints)
        Apply(mesh, paint, ColorOf(paint.Color, palette), AreaOf(paint, regions));
}

vec3 Shaded(vec3 color, float light)
{
    return glm::mix(color * glm::mix(color, vec3(0.75f, 0.7f, 0.9f), 0.5f) * 0.75f, color, light);
}

} // namespace Brackenvow::Bake
