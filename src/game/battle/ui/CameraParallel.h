#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Brackenvow
{

/// Keeps a model parallel to the screen, its front to the main camera. A world canvas does that by itself.
/// No scene places one yet.
class CameraParallel final : public Component
{
public:
    void Align()
    {
        if (const Camera* camera = Camera::Main(GetWorld()))
            GetTransform().SetRotation(LookRotation(-camera->GetTransform().Forward()));
    }

    bool AlignOnStart = true;
    bool IsLiveUpdate = true;

private:
    void OnStart() override
    {
        if (AlignOnStart)
            Align();
    }

    void OnLateUpdate(float) override
    {
        if (IsLiveUpdate)
            Align();
    }
};

} // namespace Brackenvow
