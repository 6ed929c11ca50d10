/*
 * Builds camera-facing shapes as plain triangles in world space on the CPU, then uploads and draws
 * them together. Begin comes first, as it empties the list and sets the camera that Sideways
 * relies on. Quads and ribbons both pass through MakeCorner, which packs position, atlas place and
 * colour, and AddCorners, which makes two triangles of four corners. Draw does not empty the list,
 * so calling it twice shows the same shapes twice.
 */
#include "engine/render/SpriteBatch.h"

#include "engine/render/ColorVectors.h"
#include "engine/render/VertexLayout.h"

namespace Brackenvow
{
void SpriteBatch::Begin(const Matrix& cameraToWorld)
{
    _camera = cameraToWorld;
    _corners.clear();
}

Vector3 SpriteBatch::Sideways(Vector3 position, Vector3 along) const
{
    const Vector3 side = glm::cross(along, position - Vector3(_camera[3]));
    // A band that runs straight at the camera, or has no length, gives a cross product near zero,
    // which cannot be normalized. The limit is on the squared length, so it stands for a length of
    // 1e-6.
    return glm::dot(side, side) > 1e-12f ? glm::normalize(side) : CameraRight();
}

void SpriteBatch::AddQuad(ParticleSprite sprite, Vector3 center, Vector3 right, Vector3 up, Color tint, float additive)
{
    // Here x and y are -1 or 1, so the quad is twice `right` wide and twice `up` high. Texture
    // rows count downwards: the lower left corner (-1, -1) gets (0, 1).
    const auto corner = [&](float x, float y) {
        return MakeCorner(center + right * x + up * y, sprite, {0.5f + x / 2, 0.5f - y / 2}, tint, additive);
    };
    AddCorners(corner(-1, -1), corner(1, -1), corner(-1, 1), corner(1, 1));
}

void SpriteBatch::AddRibbon(std::span<const RibbonPoint> points, float additive)
{
    std::array<Corner, 2> previous = {};
    for (std::size_t index = 0; index < points.size(); ++index)
    {
        const RibbonPoint& point = points[index];
        // The direction at a point runs from the point before to the one after; the ends use
        // themselves for the missing neighbour. Of three points, the middle one takes point 2
        // minus point 0.
        const Vector3 along =
            points[std::min(index + 1, points.size() - 1)].Position - points[index ? index - 1 : 0].Position;
        const Vector3 side = Sideways(point.Position, along) * (point.Width / 2);
        // The line across the middle of the soft disc fades to both sides.
        const std::array edge = {
            MakeCorner(point.Position - side, ParticleSprite::Shadow, {0, 0.5f}, point.Tint, additive),
            MakeCorner(point.Position + side, ParticleSprite::Shadow, {1, 0.5f}, point.Tint, additive)};
        // Neighbouring pieces share an edge, so bends leave no gap. A single point adds nothing.
        if (index > 0)
            AddCorners(previous[0], previous[1], edge[0], edge[1]);
        previous = edge;
    }
}

void SpriteBatch::Draw()
{
    if (_corners.empty())
        return;
    if (!_layout)
    {
        _layout = GpuObject(GpuObject::Kind::VertexArray);
        _buffer = GpuObject(GpuObject::Kind::Buffer);
    }
    glBindVertexArray(_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _buffer.Name());
    // Replaces the whole store, so the driver need not wait for an earlier draw that still reads
    // the old one.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_corners.size() * sizeof(Corner)), _corners.data(), GL_STREAM_DRAW);
    // Position, atlas place and tint take locations 0, 1 and 2, which the vertex shader must
    // match. Tint bytes arrive as 0 to 1.
    SetVertexLayout(sizeof(Corner), {{3, GL_FLOAT, false, offsetof(Corner, Position)},
                                     {2, GL_FLOAT, false, offsetof(Corner, Uv)},
                                     {4, GL_UNSIGNED_BYTE, true, offsetof(Corner, Tint)}});
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(_corners.size()));
    Gpu::Statistics().Count(int(_corners.size() / 3));
}

SpriteBatch::Corner SpriteBatch::MakeCorner(Vector3 position, ParticleSprite sprite, Vector2 inCell, Color tint,
                                            float additive)
{
    constexpr int CellsAcross = 4;
    // Cells count row by row: number 6 is column 2, row 1, and its middle lands at (0.625, 0.375)
    // of the atlas.
    const Vector2 cell(int(sprite) % CellsAcross, int(sprite) / CellsAcross);
    // Colour is premultiplied by the tint's alpha, while the stored alpha also shrinks as
    // `additive` grows. With a tint alpha of 0.5, it is 128 at additive 0 and 0 at additive 1,
    // where premultiplied blending keeps all of the background. The clamp keeps bright colours
    // from overflowing a byte.
    const Vector4 bytes = glm::clamp(Vector4(Rgb(tint), 1 - additive) * tint.A, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {position,
            (cell + inCell) / float(CellsAcross),
            {std::uint8_t(bytes.r), std::uint8_t(bytes.g), std::uint8_t(bytes.b), std::uint8_t(bytes.a)}};
}

void SpriteBatch::AddCorners(const Corner& a, const Corner& b, const Corner& c, const Corner& d)
{
    // The triangles share the edge from b to c and wind the same way.
    _corners.insert(_corners.end(), {a, b, c, c, b, d});
}
} // namespace Brackenvow
