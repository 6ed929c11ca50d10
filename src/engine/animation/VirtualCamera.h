#pragma once

#include "engine/scene/GameObject.h"

namespace Brackenvow
{
/// What a camera sees from one place.
struct Shot
{
    Vector3 Position{0};
    Quaternion Rotation = NoRotation;
    float FieldOfView = 40;
};

/// A place for the real camera, which a `CameraBlender` moves to the enabled one of highest priority.
class VirtualCamera final : public Component
{
public:
    int Priority = 0;
    /// Vertical, in degrees.
    float FieldOfView = 40;
    /// If set, the shot is aimed at it wherever a `FollowArm` takes the camera.
    Handle<GameObject> LookAt;

    Shot GetShot() const;

private:
    void OnEnable() override;
};
} // namespace Brackenvow
