/*
 * Meshes a creature's body once and derives painted skins and wearable parts from that result. The
 * constructor reads the creature and wardrobe files and fills the mannequin, which keeps the
 * shape, the rig and the weighted skin together. BuildSkin paints a copy of that skin, while
 * BuildParts models pieces against the mannequin. Neither changes the creature, so they can be
 * called in any order and more than once.
 */
#include "bake/creatures/Creature.h"

#include "bake/geometry/Surface.h"

namespace Brackenvow::Bake
{

namespace
{

constexpr float VinylGloss = 0.25f;

Mannequin MakeMannequin(const CreatureSource& source)
{
    Mannequin mannequin{Field(*source.Body), Skeleton(source.Bones), {}, source.Sockets, source.Areas, VinylGloss};
    // Checked before the mesh is made, because each vertex later takes its bone weights from the
    // shape. Carved solids are exempt.
    if (std::ranges::any_of(*source.Body, [](const Solid& solid) { return !solid.Carve && solid.Bones.empty(); }))
        source.Body.Fail("every solid that is not carved needs Bones");

    mannequin.Skin = MeshSurface(mannequin.Shape, source.Triangles);
    if (mannequin.Skin.Triangles.empty())
        source.Body.Fail("has no surface");
    for (Vertex& vertex : mannequin.Skin.Vertices)
    {
        vertex.Gloss = VinylGloss;
        vertex.Weights = mannequin.Shape.WeightsAt(vertex.Position, mannequin.Rig);
    }
    return mannequin;
}

} // namespace

Creature::Creature(const std::filesystem::path& file, const std::filesystem::path& wardrobeFile)
    : _name(file.stem()), _source(ReadSource<CreatureSource>(file)),
      _wardrobe(ReadSource<WardrobeSource>(wardrobeFile)), _palette(Recolor(_wardrobe.Colors, _source.Colors))
{
    // MakeMannequin dereferences Body, so a missing one must be caught before that call.
    if (!_source.Body || _source.Bones.empty())
        throw JsonError(file.string() + ": a creature needs Bones and a Body");
    _mannequin = MakeMannequin(_source);
}

Mesh Creature::BuildSkin(const SkinSource& skin) const
{
    // Colours are layered: the wardrobe's first, then the creature's, then this skin's.
    const Palette palette = Recolor(_palette, skin.Colors);
    std::vector<const Marking*> markings;
    for (const Reference& name : skin.Markings)
        markings.push_back(&Resolve(name, _source.Markings, "marking"));
    // Last in the list, so the shared features are painted after the skin's own markings.
    markings.push_back(&_source.Features);

    Mesh mesh = _mannequin.Skin;
    for (Vertex& vertex : mesh.Vertices)
        vertex.Color = _mannequin.Shape.ColorAt(vertex.Position, palette);
    for (const Marking* marking : markings)
        ApplyPaints(mesh, marking->Paints, palette, _source.Areas);
    // Shading follows the paints so that it darkens them too. The pieces appended below are not
    // shaded here.
    for (Vertex& vertex : mesh.Vertices)
        vertex.Color = Shaded(vertex.Color, _mannequin.Shape.Openness(vertex.Position, vertex.Normal));
    for (const Marking* marking : markings)
        mesh.Append(Modeller(_wardrobe.Props, _mannequin).Build(marking->Pieces, palette));
    return mesh;
}

std::map<std::string, Mesh> Creature::BuildParts(float ceiling) const
{
    auto parts = _source.Parts;
    // Inserting into a map keeps the entries it already has, so where both define "hat 1" the
    // creature's own wins.
    parts.insert(_wardrobe.Parts.begin(), _wardrobe.Parts.end());

    std::map<std::string, Mesh> meshes;
    for (const auto& [name, pieces] : parts)
    {
        const Mesh& mesh = meshes[name] = Modeller(_wardrobe.Props, _mannequin).Build(*pieces, _palette);
        if (mesh.Triangles.empty())
            pieces.Fail("has no shape on a " + _name);
        if (std::ranges::any_of(mesh.Vertices, [&](const Vertex& vertex) { return vertex.Position.y > ceiling; }))
            pieces.Fail("reaches into the health bar of a " + _name);
    }
    return meshes;
}

std::vector<std::size_t> BonesOf(const Mesh& mesh)
{
    std::vector<std::size_t> bones;
    for (std::size_t bone = 0; bone < MaxBones; ++bone)
    {
        // One weighted vertex is enough. The result is in ascending bone order, and empty for a
        // mesh without vertices.
        if (std::ranges::any_of(mesh.Vertices, [&](const Vertex& vertex) { return vertex.Weights[bone] > 0; }))
            bones.push_back(bone);
    }
    return bones;
}

} // namespace Brackenvow::Bake
