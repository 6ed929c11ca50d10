#pragma once

#include "engine/scene/Roster.h"
#include "engine/scene/System.h"

namespace Brackenvow
{
class CameraBlender;
class VirtualCamera;

/// Moves the blended cameras before the late updates, so that whatever faces a camera sees it in its final place.
class VirtualCameraSystem final : public System
{
public:
    Roster<VirtualCamera> Cameras;
    Roster<CameraBlender> Blenders;

    void OnAfterUpdate(float deltaTime) override;
};
} // namespace Brackenvow
