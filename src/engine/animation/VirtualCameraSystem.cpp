#include "engine/animation/VirtualCameraSystem.h"

#include "engine/animation/CameraBlender.h"

#include <algorithm>

namespace Brackenvow
{
void VirtualCameraSystem::OnAfterUpdate(float deltaTime)
{
    if (Cameras.Members().empty())
        return;
    // Of equals, the one that was enabled first.
    VirtualCamera& best = **std::ranges::max_element(Cameras.Members(), {}, &VirtualCamera::Priority);
    for (CameraBlender* blender : Blenders.Members())
        blender->Follow(best, deltaTime);
}
} // namespace Brackenvow
