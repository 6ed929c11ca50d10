#pragma once

#include "bake/creatures/CreatureSource.h"
#include "bake/geometry/Modeller.h"

namespace Brackenvow::Bake
{

/// The geometry of one creature type: its body, meshed once, and the skins and parts made on it.
class Creature
{
public:
    Creature(const std::filesystem::path& file, const std::filesystem::path& wardrobeFile);
    Creature(const Creature&) = delete;
    Creature& operator=(const Creature&) = delete;

    const std::string& Name() const { return _name; }
    const CreatureSource& Source() const { return _source; }
    const Skeleton& Rig() const { return _mannequin.Rig; }
    const Mesh& BareBody() const { return _mannequin.Skin; }

    Mesh BuildSkin(const SkinSource& skin) const;
    /// By part name, such as "hat 1". Fails on a part that is empty or reaches above `ceiling`.
    std::map<std::string, Mesh> BuildParts(float ceiling) const;

private:
    std::string _name;
    CreatureSource _source;
    WardrobeSource _wardrobe;
    Palette _palette;
    Mannequin _mannequin;
};

/// The bones that move any vertex of the mesh.
std::vector<std::size_t> BonesOf(const Mesh& mesh);

} // namespace Brackenvow::Bake
