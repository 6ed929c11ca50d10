/*
 * Computes the height of the land and makes the ground and water meshes from it. HeightAt depends
 * only on the terrain source and the place, so ground, water and props agree without sharing a
 * mesh. Both meshes start as the same flat disc, which is then raised or cut.
 */
#include "bake/environments/Terrain.h"

#include "bake/geometry/Primitives.h"

namespace Brackenvow::Bake
{

namespace
{

Mesh Disc(const TerrainSource& terrain)
{
    std::vector<vec2> profile;
    // Rings are 0.9 apart up to a radius of 7.2, then an eighth of the radius, so triangles grow
    // outwards. The loop stops short of the rim, which is added once below.
    for (float radius = 0; radius < terrain.Radius; radius += std::max(0.9f, radius * 0.125f))
        profile.emplace_back(radius, 0);
    profile.emplace_back(terrain.Radius, 0);
    std::ranges::reverse(profile);
    return MeshPrimitive({.Lathe = {profile, "Terrain"}, .Sides = {56}}, {});
}

vec2 PlaceOf(vec3 position)
{
    return {position.x, position.z};
}

} // namespace

float HeightAt(const TerrainSource& terrain, vec2 place)
{
    float height = terrain.Rough * Noise(vec3(place / 4.0f, 0.5f));
    // Each hill fades to nothing at its radii, and overlapping hills add up. With Height 3 and
    // Radii [4, 2], a point 2 away along x gets 1.5.
    for (const Hill& hill : terrain.Hills)
        height += hill.Height * (1 - glm::smoothstep(0.0f, 1.0f, glm::length((place - hill.At) / hill.Radii)));
    // Flattens bumps and hills alike inside Level, then lets them in over the next 2.5 metres.
    // With Level 7, heights are full from 9.5.
    return height * glm::smoothstep(terrain.Level, terrain.Level + 2.5f, glm::length(place));
}

Mesh MeshTerrain(const TerrainSource& terrain, const Palette& palette)
{
    Mesh mesh = Disc(terrain);
    const vec3 color = ColorOf(terrain.Color, palette);
    for (Vertex& vertex : mesh.Vertices)
    {
        vertex.Position.y = HeightAt(terrain, PlaceOf(vertex.Position));
        vertex.Color = color;
    }
    // The disc was flat until now, so normals can only be worked out once all heights are set.
    mesh.SmoothNormals();
    ApplyPaints(mesh, terrain.Paints, palette, {});
    return mesh;
}

Mesh MeshWater(const WaterSource& water, const TerrainSource& terrain, const Palette& palette)
{
    constexpr float ShoreDepth = 0.1f;
    constexpr float FullDepth = 1.6f;
    const auto depthAt = [&](vec3 position) { return water.Height - HeightAt(terrain, PlaceOf(position)); };

    // It reaches a little under the land, whose triangles only approximate the height.
    const auto dryness = [&](vec3 position) {
        // Below zero counts as wet. Ground up to 0.25 above the water is still covered, and the
        // second term keeps the level middle free whatever the height.
        return std::max(-depthAt(position) - 0.25f, terrain.Level - glm::length(position));
    };
    const Mesh wet = Split(Disc(terrain), dryness).Inside;
    // Cutting at the shore depth gives each side its own vertices, so the shore colour ends in a
    // sharp line and does not blend into the shallows.
    auto [mesh, open] = Split(wet, [&](vec3 position) { return depthAt(position) - ShoreDepth; });
    for (Vertex& vertex : mesh.Vertices)
        vertex.Color = ColorOf(water.Shore, palette);
    for (Vertex& vertex : open.Vertices)
    {
        // At a depth of 0.85, halfway between the two limits, the colour is an even mix of Shallow
        // and Deep.
        const float deepness = glm::smoothstep(ShoreDepth, FullDepth, depthAt(vertex.Position));
        vertex.Color = glm::mix(ColorOf(water.Shallow, palette), ColorOf(water.Deep, palette), deepness);
    }
    mesh.Append(open);
    for (Vertex& vertex : mesh.Vertices)
    {
        // Set after the cuts, because dryness takes the length of the whole position and needs y
        // to be 0 there.
        vertex.Position.y = water.Height;
        vertex.Glow = water.Glow;
    }
    return mesh;
}

} // namespace Brackenvow::Bake
