#pragma once

#include "engine/scene/GameObject.h"

namespace Brackenvow
{
/// Holds the `VirtualCamera` of its object behind a target's shoulder, on an arm that can be raised.
class FollowArm final : public Component
{
public:
    /// If not set, the arm stands on the camera's own object.
    Handle<GameObject> Target;
    /// Along the target's own axes.
    Vector3 ShoulderOffset{0};
    /// Straight up in the world.
    float VerticalArmLength = 0;
};
} // namespace Brackenvow
