#pragma once

#include "bake/geometry/Piece.h"

namespace Brackenvow::Bake
{

/// A round rise, or with a negative height a hollow. Places on the ground are [x, z].
struct Hill
{
    vec2 At{0};
    vec2 Radii{1};
    float Height = 0;
};
BOOST_DESCRIBE_STRUCT(Hill, (), (At, Radii, Height))

/// A disc of land about the origin.
struct TerrainSource
{
    Positive Radius{60};
    /// Within this distance the ground is level at height 0.
    float Level = 7;
    /// The height of the small bumps beyond it.
    float Rough = 0.3f;
    std::vector<Hill> Hills;
    Reference Color;
    std::vector<Paint> Paints;
};
BOOST_DESCRIBE_STRUCT(TerrainSource, (), (Radius, Level, Rough, Hills, Color, Paints))

/// Water or lava, wherever the terrain dips below `Height`.
struct WaterSource
{
    float Height = -0.2f;
    Reference Shore;
    Reference Shallow;
    Reference Deep;
    float Glow = 0;
};
BOOST_DESCRIBE_STRUCT(WaterSource, (), (Height, Shore, Shallow, Deep, Glow))

/// Copies of a prop strewn over a sector of a ring, on dry land.
struct Scatter
{
    Reference Use;
    Palette Colors;
    int Count = 1;
    vec2 Around{0};
    /// Ranges: of the distance from `Around`, of the bearing (0 is +Z, 90 is +X), and of the scale.
    vec2 Distance{0, 1};
    vec2 Bearing{0, 360};
    vec2 Scale{0.8f, 1.2f};
    /// The radius that a copy at scale 1 keeps free of others, and darkens on the ground.
    float Room = 0;
};
BOOST_DESCRIBE_STRUCT(Scatter, (), (Use, Colors, Count, Around, Distance, Bearing, Scale, Room))

/// An effect that plays for as long as the place is shown.
struct Ambience
{
    std::string Effect;
    vec3 At{0};
};
BOOST_DESCRIBE_STRUCT(Ambience, (), (Effect, At))

struct EnvironmentSource
{
    Palette Colors;
    TerrainSource Terrain;
    std::optional<WaterSource> Water;
    /// Placed by hand. Heights are measured from the ground.
    std::vector<Piece> Landmarks;
    /// Circles [x, z, radius] in which nothing is scattered.
    std::vector<vec3> Clearings;
    std::vector<Scatter> Scatters;
    std::vector<Ambience> Effects;
};
BOOST_DESCRIBE_STRUCT(EnvironmentSource, (), (Colors, Terrain, Water, Landmarks, Clearings, Scatters, Effects))

/// The props that all environments share, and their colours where an environment gives no others.
struct ScenerySource
{
    Palette Colors;
    Bake::Props Props;
};
BOOST_DESCRIBE_STRUCT(ScenerySource, (), (Colors, Props))

} // namespace Brackenvow::Bake
