#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Brackenvow
{

/// Keeps its object turned as the main camera is.
/// No scene places one yet.
class LookAtCamera final : public Component
{
    void OnUpdate(float) override
    {
        if (!_camera)
            _camera = Camera::Main(GetWorld());
        if (_camera)
            GetTransform().SetRotation(_camera->GetTransform().Rotation());
    }

    Handle<Camera> _camera;
};

} // namespace Brackenvow
