#pragma once

#include "bake/geometry/Piece.h"

namespace Brackenvow::Bake
{

/// What pieces attach to. Scenery is modelled on an empty one.
struct Mannequin
{
    Field Shape{{}};
    Skeleton Rig;
    /// The unpainted surface of `Shape`, with its weights.
    Mesh Skin;
    std::map<std::string, Socket> Sockets;
    Regions Areas;
    /// For pieces that give none.
    float Gloss = 0;
};

/// Turns pieces into a mesh. The props and the mannequin must outlive it.
class Modeller
{
public:
    Modeller(const Props& props, const Mannequin& mannequin) : _props(props), _mannequin(mannequin) {}

    Mesh Build(std::span<const Piece> pieces, const Palette& palette) const;

private:
    Mesh Build(const Piece& piece, const Palette& outerPalette, int depth) const;
    Mesh BuildShape(const Piece& piece, const Palette& palette) const;
    Mesh Tailor(const Piece& piece, const Palette& palette) const;
    void Attach(Mesh& mesh, const Piece& piece) const;
    void PressOntoSkin(Mesh& mesh, const mat4& socket, float dome) const;
    Mesh Mirrored(Mesh mesh) const;

    const Props& _props;
    const Mannequin& _mannequin;
};

} // namespace Brackenvow::Bake
