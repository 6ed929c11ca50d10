#pragma once

#include "bake/creatures/Motion.h"
#include "bake/geometry/Piece.h"

namespace Brackenvow::Bake
{

/// Paint and small shapes on a body.
struct Marking
{
    std::vector<Paint> Paints;
    std::vector<Piece> Pieces;
};
BOOST_DESCRIBE_STRUCT(Marking, (), (Paints, Pieces))

struct SkinSource
{
    /// For whoever edits the file; the game knows a skin by its number.
    std::string Name;
    Palette Colors;
    std::vector<Reference> Markings;
};
BOOST_DESCRIBE_STRUCT(SkinSource, (), (Name, Colors, Markings))

/// A clip, and the animator state of the same name that plays it.
struct ClipSource
{
    Positive Seconds;
    bool Loop = false;
    bool Final = false;
    /// For an attack, when the blow lands, from 0 to 1.
    std::optional<float> Strike;
    /// Shared motions that are added to the tracks.
    std::vector<Reference> Motions;
    std::vector<Track> Tracks;
};
BOOST_DESCRIBE_STRUCT(ClipSource, (), (Seconds, Loop, Final, Strike, Motions, Tracks))

/// One creature type. Lengths are metres as seen in the game, that is after the body scale.
struct CreatureSource
{
    /// The scale that the game gives the body. The models are baked that much smaller.
    Positive BodyScale;
    std::vector<BoneSource> Bones;
    Located<std::vector<Solid>> Body;
    /// For the body before it is painted.
    unsigned Triangles = 1400;
    Palette Colors;
    std::map<std::string, Socket> Sockets;
    Regions Areas;
    /// What every skin has, over its own markings.
    Marking Features;
    std::map<std::string, Marking> Markings;
    std::vector<SkinSource> Skins;
    /// Parts besides, or in place of, the wardrobe's.
    std::map<std::string, Located<std::vector<Piece>>> Parts;
    std::map<std::string, ClipSource> Clips;
};
BOOST_DESCRIBE_STRUCT(CreatureSource, (),
                      (BodyScale, Bones, Body, Triangles, Colors, Sockets, Areas, Features, Markings, Skins, Parts,
                       Clips))

/// The parts that every type wears.
struct WardrobeSource
{
    Palette Colors;
    Bake::Props Props;
    std::map<std::string, Located<std::vector<Piece>>> Parts;
};
BOOST_DESCRIBE_STRUCT(WardrobeSource, (), (Colors, Props, Parts))

/// What the rigs of all types have in common.
struct RiggingSource
{
    /// Where the game hangs the health bar. Nothing that a creature wears may reach it.
    float BarHeight = 2;
    /// The bone that each effect anchor follows.
    std::map<std::string, Reference> Anchors;
    /// An animator controller without its clips and states.
    std::map<std::string, JsonValue> Controller;
    std::map<std::string, std::vector<Track>> Motions;
};
BOOST_DESCRIBE_STRUCT(RiggingSource, (), (BarHeight, Anchors, Controller, Motions))

} // namespace Brackenvow::Bake
