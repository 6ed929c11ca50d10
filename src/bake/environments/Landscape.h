#pragma once

#include "bake/environments/EnvironmentSource.h"
#include "bake/geometry/Modeller.h"

namespace Brackenvow::Bake
{

/// The meshes of one environment. The sources must outlive it.
class Landscape
{
public:
    Landscape(const EnvironmentSource& source, const ScenerySource& scenery);

    /// As binary glTF.
    std::string Write() const;

private:
    /// Scenery is merged by bearing from the middle: few draw calls, yet what is behind a camera is culled.
    static constexpr std::size_t Sectors = 10;

    void Strew(const Scatter& scatter, const Modeller& modeller);
    bool HasRoom(vec2 place, float radius) const;
    void Plant(Mesh mesh, vec2 place);
    void ShadeGround();

    const EnvironmentSource& _source;
    Palette _palette;
    Mesh _ground;
    std::array<Mesh, Sectors> _scenery;
    /// Circles [x, z, radius] taken by scattered props.
    std::vector<vec3> _footprints;
};

} // namespace Brackenvow::Bake
