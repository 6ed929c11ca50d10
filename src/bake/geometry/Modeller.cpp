/*
 * Turns a tree of pieces into one mesh that fits the mannequin and is bound to its bones. Each
 * piece is shaped, joined by its props and inner pieces, painted, placed, repeated, attached and
 * mirrored, in that order, and the result then goes through the same steps with the piece around
 * it. Bindings made deeper in the tree win, and vertices still unbound at the end take their
 * weights from the body.
 */
#include "bake/geometry/Modeller.h"

#include "bake/geometry/Primitives.h"

#include <set>

namespace Brackenvow::Bake
{

namespace
{

constexpr int MaxDepth = 16;
/// How far in front of a socket the search for the skin begins.
constexpr float CastDistance = 0.25f;

bool IsUnbound(const Vertex& vertex)
{
    return vertex.Weights == BoneWeights{};
}

Mesh Repeated(Mesh copy, const Repetition& repeat)
{
    Mesh mesh;
    // The placement builds up: with a move of 0.1 along X and a scale of 0.5, a point at the
    // origin lands at 0, 0.1 and 0.15. A count of 0 gives an empty mesh.
    for (int i = 0; i < repeat.Count; ++i)
    {
        mesh.Append(copy);
        copy.Transform(Placement(repeat.Move, repeat.Turn, repeat.Scale));
    }
    return mesh;
}

/// Walls from the open edges of a garment back down to the skin.
Mesh HemOf(const Mesh& garment, float thickness)
{
    std::set<std::pair<unsigned, unsigned>> edges;
    for (const auto& [a, b, c] : garment.Triangles)
        edges.insert({{a, b}, {b, c}, {c, a}});

    Mesh hem{garment.Vertices, {}};
    const auto below = static_cast<unsigned>(garment.Vertices.size());
    for (Vertex vertex : garment.Vertices)
    {
        // The garment is already lifted by `thickness`, so the extra fifth sinks the lower edge
        // below the skin and leaves no gap.
        vertex.Position -= vertex.Normal * thickness * 1.2f;
        vertex.Color = Shaded(vertex.Color, 0);
        hem.Vertices.push_back(vertex);
    }
    for (const auto& [from, to] : edges)
    {
        // An edge within the garment also occurs reversed, in the neighbouring triangle; an open
        // edge does not.
        if (edges.contains({to, from}))
            continue;
        hem.Triangles.push_back({to, from, from + below});
        hem.Triangles.push_back({to, from + below, to + below});
    }
    hem.RemoveUnusedVertices();
    return hem;
}

} // namespace

Mesh Modeller::Build(std::span<const Piece> pieces, const Palette& palette) const
{
    Mesh mesh;
    for (const Piece& piece : pieces)
        mesh.Append(Build(piece, palette, 0));
    for (Vertex& vertex : mesh.Vertices)
    {
        if (IsUnbound(vertex))
            vertex.Weights = _mannequin.Shape.WeightsAt(vertex.Position, _mannequin.Rig);
    }
    return mesh;
}

Mesh Modeller::Build(const Piece& piece, const Palette& outerPalette, int depth) const
{
    const Palette palette = Recolor(outerPalette, piece.Colors);
    Mesh mesh = BuildShape(piece, palette);
    if (piece.Use)
    {
        // Keeps a prop that leads back to itself from recursing without end. The depth counts
        // inner pieces as well as props.
        if (depth > MaxDepth)
            piece.Use.Fail("the prop \"" + *piece.Use + "\" contains itself");
        for (const Piece& inner : Resolve(piece.Use, _props, "prop"))
            mesh.Append(Build(inner, palette, depth + 1));
    }
    for (const Piece& inner : piece.Pieces)
        mesh.Append(Build(inner, palette, depth + 1));

    // Paints see the piece in its own space, inner pieces included, because placing comes later.
    ApplyPaints(mesh, piece.Paints, palette, _mannequin.Areas);
    mesh.Transform(Placement(piece.At, piece.Turn, piece.Scale));
    mesh = Repeated(std::move(mesh), piece.Repeat);
    Attach(mesh, piece);
    // Comes last, so that the copy takes over the fit and the bones and only needs its sides
    // swapped.
    if (piece.Mirror)
        mesh.Append(Mirrored(mesh));
    return mesh;
}

Mesh Modeller::BuildShape(const Piece& piece, const Palette& palette) const
{
    Mesh mesh = piece.Coat ? Tailor(piece, palette) : MeshPrimitive(piece, palette);
    // Inner pieces are added later and keep their own gloss.
    for (Vertex& vertex : mesh.Vertices)
        vertex.Gloss = piece.Gloss.value_or(_mannequin.Gloss);
    return mesh;
}

// A garment is a lifted copy of the skin with the same weights, so no pose can push the body through it.
Mesh Modeller::Tailor(const Piece& piece, const Palette& palette) const
{
    const Field region(Resolve(piece.Coat, _mannequin.Areas, "region"));
    Mesh garment = Split(_mannequin.Skin, [&](vec3 point) { return region.Distance(point); }).Inside;
    const vec3 color = ColorOf(piece.Color, palette);
    for (Vertex& vertex : garment.Vertices)
    {
        // Must come before the lift, while the vertex still lies on the skin.
        vertex.Color = Shaded(color, _mannequin.Shape.Openness(vertex.Position, vertex.Normal));
        vertex.Position += vertex.Normal * piece.Puff;
    }
    garment.Append(HemOf(garment, piece.Puff));
    return garment;
}

void Modeller::Attach(Mesh& mesh, const Piece& piece) const
{
    const Socket socket = piece.Socket ? Resolve(piece.Socket, _mannequin.Sockets, "socket") : Socket();
    const mat4 placement = Placement(socket.At, socket.Turn, socket.Scale);
    if (piece.OnSkin)
        PressOntoSkin(mesh, placement, piece.Dome);
    else if (piece.Socket)
        mesh.Transform(placement);

    // The piece's own bone goes before the socket's. With neither, vertices stay unbound for an
    // outer piece or the body to claim.
    const Reference& bone = piece.Bone ? piece.Bone : socket.Bone;
    if (!bone)
        return;
    const std::size_t index = _mannequin.Rig.IndexOf(bone);
    for (Vertex& vertex : mesh.Vertices)
    {
        if (IsUnbound(vertex))
            vertex.Weights[index] = 1;
    }
}

void Modeller::PressOntoSkin(Mesh& mesh, const mat4& socket, float dome) const
{
    const Field& body = _mannequin.Shape;
    const vec3 right = Direction(socket[0]), up = Direction(socket[1]), out = Direction(socket[2]);
    for (Vertex& vertex : mesh.Vertices)
    {
        // X and Y choose a place across the socket, and Z is the height above the skin there.
        const vec2 flat = vertex.Position;
        const vec3 skin = body.Cast(vec3(socket * vec4(flat, 0, 1)) + out * CastDistance, -out);
        // Full at the centre and 0 from a radius of 1 outward. At (0.5, 0), with a height of 0.1
        // and a dome of 0.2, the vertex rises 0.1 + 0.2 * 0.75 = 0.25, times the socket's Z scale.
        const float bulge = std::max(1 - glm::dot(flat, flat), 0.0f);
        const vec2 lean = vec2(vertex.Normal) + flat * (3 * dome);
        const vec3 normal = body.Normal(skin);
        vertex.Position = skin + normal * glm::length(vec3(socket[2])) * (vertex.Position.z + dome * bulge);
        vertex.Normal = Direction(normal * vertex.Normal.z + right * lean.x + up * lean.y);
    }
}

Mesh Modeller::Mirrored(Mesh mesh) const
{
    mesh.Transform(Placement(vec3(0), vec3(0), MirrorX));
    const auto& bones = _mannequin.Rig.Bones();
    for (Vertex& vertex : mesh.Vertices)
    {
        // A copy is needed because twins swap weights, and writing in place would destroy a value
        // not yet read.
        const BoneWeights weights = vertex.Weights;
        for (std::size_t bone = 0; bone < bones.size(); ++bone)
            vertex.Weights[bones[bone].Twin] = weights[bone];
    }
    return mesh;
}

} // namespace Brackenvow::Bake
