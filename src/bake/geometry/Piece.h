#pragma once

#include "bake/geometry/Paint.h"

namespace Brackenvow::Bake
{

/// Copies of a piece, each placed relative to the one before.
struct Repetition
{
    int Count = 1;
    vec3 Move{0};
    vec3 Turn{0};
    vec3 Scale{1};
};
BOOST_DESCRIBE_STRUCT(Repetition, (), (Count, Move, Turn, Scale))

/// A low-polygon shape, a group of them, or both: what accessories and scenery are made of.
struct Piece
{
    /// The radii of an ellipsoid.
    std::optional<vec3> Ball;
    /// The half sizes of a box.
    std::optional<vec3> Box;
    /// A profile of points [radius, y], from the bottom up, turned about Y. A point given twice makes a crease.
    Located<std::vector<vec2>> Lathe;
    /// A path of points [x, y, z, radius].
    Located<std::vector<vec4>> Tube;
    /// An outline in the XY plane that faces +Z. All of it must be in plain sight of its first point, the centre.
    Located<std::vector<vec2>> Sheet;
    /// The radii of a sheet with an elliptic outline.
    std::optional<vec2> Oval;
    /// The name of a region of the body, to be covered by a garment `Puff` thick.
    Reference Coat;
    /// The name of a prop.
    Reference Use;
    std::vector<Piece> Pieces;

    /// Corners about a ball, lathe, tube or oval.
    Located<int> Sides{8};
    /// Segments between the points of a tube or sheet, which then follow a curve.
    Located<int> Steps{1};
    /// Bands from a sheet's centre to its outline.
    Located<int> Rings{1};
    /// Half the thickness of a sheet. Without it the sheet has no back.
    float Puff = 0;
    /// Curls the shape: z grows by these times x squared and y squared.
    vec2 Bend{0};
    /// How far noise dents the shape.
    float Rough = 0;
    bool Faceted = false;

    Reference Color;
    /// The colour that it fades to: at the top of a ball or lathe, the end of a tube, the outline of a sheet.
    Reference Tip;
    /// Changes the palette for this piece and those in it.
    Palette Colors;
    std::vector<Paint> Paints;
    float Glow = 0;
    std::optional<float> Gloss;
    /// How much the wind moves the tip.
    float Sway = 0;

    vec3 At{0};
    vec3 Turn{0};
    vec3 Scale{1};
    Repetition Repeat;
    /// The name of a place on the body, in whose space the piece is given.
    Reference Socket;
    /// Presses the piece onto the body along the socket's Z axis; z becomes the height above the skin.
    bool OnSkin = false;
    /// With `OnSkin`, how far the socket's unit circle bulges.
    float Dome = 0;
    /// Left out, it is the socket's bone, or else the piece moves with the skin nearest to it.
    Reference Bone;
    /// Also on the left, there with the left bones.
    bool Mirror = false;
};
BOOST_DESCRIBE_STRUCT(Piece, (),
                      (Ball, Box, Lathe, Tube, Sheet, Oval, Coat, Use, Pieces, Sides, Steps, Rings, Puff, Bend, Rough,
                       Faceted, Color, Tip, Colors, Paints, Glow, Gloss, Sway, At, Turn, Scale, Repeat, Socket, OnSkin,
                       Dome, Bone, Mirror))

/// Groups of pieces by name.
using Props = std::map<std::string, std::vector<Piece>>;

/// A place on a body where pieces attach, so that one accessory fits every body.
struct Socket
{
    vec3 At{0};
    vec3 Turn{0};
    vec3 Scale{1};
    Reference Bone;
};
BOOST_DESCRIBE_STRUCT(Socket, (), (At, Turn, Scale, Bone))

} // namespace Brackenvow::Bake
