#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Brackenvow
{

/// Turns its object clockwise for as long as it is active.
class Spinner final : public Component
{
    void OnUpdate(float deltaTime) override
    {
        constexpr float RadiansPerSecond = 5;
        _angle = std::fmod(_angle - RadiansPerSecond * deltaTime, glm::two_pi<float>());
        GetTransform().SetLocalRotation(glm::angleAxis(_angle, Vector3(0, 0, 1)));
    }

    float _angle = 0;
};

} // namespace Brackenvow
