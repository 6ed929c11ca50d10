#pragma once

#include "engine/render/Effect.h"
#include "engine/render/Gpu.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Brackenvow
{
/// Gathers the particles, ribbons and blob shadows of one picture, which all take their look from one atlas, and draws
/// them in one call in the order in which they were added. Main thread only.
class SpriteBatch
{
public:
    struct RibbonPoint
    {
        Vector3 Position;
        float Width;
        Color Tint;
    };

    /// Forgets what was added, and notes the camera that sprites are to face.
    void Begin(const Matrix& cameraToWorld);

    Vector3 CameraRight() const { return _camera[0]; }
    Vector3 CameraUp() const { return _camera[1]; }
    /// A unit vector across `along` and across the line of sight at `position`.
    Vector3 Sideways(Vector3 position, Vector3 along) const;

    /// `right` and `up` reach from the centre to the edges. `additive` runs from covering (0) to adding light (1).
    void AddQuad(ParticleSprite sprite, Vector3 center, Vector3 right, Vector3 up, Color tint, float additive);
    /// A soft band through the points, turned to the camera.
    void AddRibbon(std::span<const RibbonPoint> points, float additive);

    /// With the current shader and atlas.
    void Draw();

private:
    struct Corner
    {
        Vector3 Position;
        Vector2 Uv;
        std::array<std::uint8_t, 4> Tint;
    };

    static Corner MakeCorner(Vector3 position, ParticleSprite sprite, Vector2 inCell, Color tint, float additive);
    /// Two corners of one edge, then the two opposite them.
    void AddCorners(const Corner& a, const Corner& b, const Corner& c, const Corner& d);

    Matrix _camera{1};
    std::vector<Corner> _corners;
    GpuObject _layout;
    GpuObject _buffer;
};
} // namespace Brackenvow
