/*
 * Builds an environment as a ground mesh, scenery merged into sectors, and optional water, then
 * writes them as one model. Strew and Plant share the terrain's height function, so props stand on
 * the ground at the place they were given. Accepted copies leave footprints, which both keep later
 * copies away and darken the ground.
 */
#include "bake/environments/Landscape.h"

#include "bake/environments/Terrain.h"
#include "bake/geometry/GltfWriter.h"
#include "bake/pipeline/Files.h"

#include <random>

namespace Brackenvow::Bake
{

Landscape::Landscape(const EnvironmentSource& source, const ScenerySource& scenery)
    : _source(source), _palette(Recolor(scenery.Colors, source.Colors)), _ground(MeshTerrain(source.Terrain, _palette))
{
    const Mannequin none;
    const Modeller modeller(scenery.Props, none);
    // Plant adds the ground height to the landmark's own. Landmarks leave no footprint, so only
    // Clearings keep scattered props off them.
    for (const Piece& landmark : source.Landmarks)
        Plant(modeller.Build({&landmark, 1}, _palette), {landmark.At.x, landmark.At.z});
    for (const Scatter& scatter : source.Scatters)
        Strew(scatter, modeller);
    // Comes last because it needs the footprints of all scatters.
    ShadeGround();
}

void Landscape::Strew(const Scatter& scatter, const Modeller& modeller)
{
    // Bounds the search when space runs out: a Count of 10 stops after 300 tries, perhaps with
    // fewer copies planted.
    constexpr int TriesPerCopy = 30;
    const Piece piece{.Use = scatter.Use, .Colors = scatter.Colors};
    const Mesh prop = modeller.Build({&piece, 1}, _palette);

    // Each scatter has its own seed, so that editing one does not reshuffle the rest.
    std::mt19937_64 random(
        HashOf(*scatter.Use + ToJson(std::array{scatter.Around, scatter.Distance, scatter.Bearing})));
    const auto draw = [&](vec2 range) {
        // Keeps the top 24 bits, which a float holds exactly, and divides by 2^24. The share is at
        // least 0 and below 1.
        return glm::mix(range.x, range.y, static_cast<float>(random() >> 40) / 0x1p24f);
    };
    for (int tries = 0, planted = 0; planted < scatter.Count && tries < scatter.Count * TriesPerCopy; ++tries)
    {
        const float bearing = glm::radians(draw(scatter.Bearing));
        const vec2 place = scatter.Around + vec2(std::sin(bearing), std::cos(bearing)) * draw(scatter.Distance);
        const float scale = draw(scatter.Scale);
        // The place and scale are drawn before this test, so a rejected try also advances the
        // random sequence.
        if (!HasRoom(place, scatter.Room * scale))
            continue;

        Mesh copy = prop;
        copy.Transform(Placement({place.x, 0, place.y}, {0, draw({0, 360}), 0}, vec3(scale)));
        const vec3 tint = vec3{draw({0.9f, 1.08f}), 1, 1} * draw({0.92f, 1.05f});
        for (Vertex& vertex : copy.Vertices)
            vertex.Color *= tint;
        Plant(std::move(copy), place);
        // Copies without Room leave no circle, so they neither block others nor darken the ground.
        // They are still kept out of circles already taken.
        if (scatter.Room > 0)
            _footprints.emplace_back(place, scatter.Room * scale);
        ++planted;
    }
}

bool Landscape::HasRoom(vec2 place, float radius) const
{
    // Circles may touch: radii 2 and 1 at a distance of 3 do not overlap.
    const auto overlaps = [&](vec3 circle) { return glm::distance(place, vec2(circle)) < circle.z + radius; };
    // Asks for a small margin above the water. With water at -0.2, the ground at the centre of the
    // copy must be higher than -0.12.
    const bool isDry = !_source.Water || HeightAt(_source.Terrain, place) > _source.Water->Height + 0.08f;
    return isDry && std::ranges::none_of(_source.Clearings, overlaps) && std::ranges::none_of(_footprints, overlaps);
}

void Landscape::Plant(Mesh mesh, vec2 place)
{
    mesh.Transform(glm::translate(mat4(1), {0, HeightAt(_source.Terrain, place), 0}));
    // The angle in turns lies from -0.5 to 0.5, and adding 1 keeps it positive for the cast. A
    // place at x 10, z 0 gives 1.25 turns, then 12 after the cast, and so sector 2 of 10.
    const float turns = std::atan2(place.x, place.y) / Tau + 1;
    _scenery[static_cast<std::size_t>(turns * Sectors) % Sectors].Append(mesh);
}

void Landscape::ShadeGround()
{
    for (Vertex& vertex : _ground.Vertices)
    {
        float light = 1;
        for (const vec3 footprint : _footprints)
        {
            const float distance = glm::distance(vec2(vertex.Position.x, vertex.Position.z), vec2(footprint));
            // Light is half at the centre of a footprint and full from 2.5 times its radius, so
            // radius 2 reaches 5. Overlapping footprints multiply and get darker together.
            light *= glm::mix(0.5f, 1.0f, glm::smoothstep(0.0f, footprint.z * 2.5f, distance));
        }
        vertex.Color = Shaded(vertex.Color, light);
    }
}

std::string Landscape::Write() const
{
    GltfWriter writer(1, JsonValue::Object({{"Static", true}}));
    const auto add = [&](const std::string& name, const Mesh& mesh, int material, const JsonValue& extras) {
        // Skips empty meshes, such as a sector in which nothing stands.
        if (!mesh.Triangles.empty())
            writer.SetMesh(writer.AddNode(name, {}, vec3(0), extras), mesh, material);
    };

    add("Ground", _ground, writer.AddMaterial("Ground", JsonValue::Object({{"Rim", 0}})),
        JsonValue::Object({{"Tag", "Ground"}, {"Collider", "Mesh"}, {"CastShadows", false}}));
    if (_source.Water)
    {
        add("Water", MeshWater(*_source.Water, _source.Terrain, _palette),
            writer.AddMaterial("Water", JsonValue::Object({{"Rim", 0}, {"Ripple", 1}})),
            JsonValue::Object({{"CastShadows", false}}));
    }
    const int scenery = writer.AddMaterial("Scenery", JsonValue::Object({{"Rim", 0.3}}));
    for (std::size_t sector = 0; sector < Sectors; ++sector)
        add("Scenery" + std::to_string(sector), _scenery[sector], scenery, {});
    // Effects are nodes without a mesh, marked by their extras. Their height is used as given, not
    // measured from the ground.
    for (const Ambience& ambience : _source.Effects)
        writer.AddNode(ambience.Effect, {}, ambience.At, JsonValue::Object({{"Effect", ambience.Effect}}));
    return writer.Finish();
}

} // namespace Brackenvow::Bake
