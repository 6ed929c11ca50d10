#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Color.h"
#include "engine/scene/GameObject.h"

namespace Brackenvow
{
/// Looks along its object's forward axis. Screen positions are in pixels from the bottom left corner.
class Camera final : public Component
{
public:
    /// The one that the screen shows: of those enabled, the latest. Null if there is none.
    static Camera* Main(World& world);

    /// Vertical, in degrees.
    float FieldOfView = 40;
    /// A narrower screen shows more above and below, so that it loses nothing at the sides.
    float DesignAspect = 16.0f / 9;
    float Near = 0.3f;
    float Far = 400;
    LayerMask Sees = AllLayers;
    /// A plain colour, which may be clear, in place of the sky.
    std::optional<Color> Background;

    /// z is the distance in front of the camera; where it is negative, x and y mean nothing.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Ray ScreenPointToRay(Vector2 screen) const;

    /// Its pose without any scale.
    Matrix CameraToWorld() const;
    /// From the world to the clip space of the screen.
    Matrix ScreenViewProjection() const;
    /// The same for a picture of any shape, with exactly `FieldOfView`.
    Matrix ViewProjection(float aspect) const;

    /// Draws what it sees now, off screen and at the best quality, whether or not it is enabled. Needs a GL context.
    Image Capture(int width, int height) const;

private:
    void OnEnable() override;

    Vector2 ScreenSize() const;
    /// The tangents of half the screen's horizontal and vertical angles.
    Vector2 ScreenSlopes() const;
    Matrix ViewProjection(Vector2 slopes) const;
};
} // namespace Brackenvow
