#include "engine/platform/StageSystems.h"

#include "engine/animation/TweenSystem.h"
#include "engine/animation/VirtualCameraSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/EffectSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

namespace Brackenvow
{
void AddStageSystems(World& world)
{
    // Tweens come before the cameras, since they move what cameras follow.
    world.AddSystem<TweenSystem>();
    world.AddSystem<VirtualCameraSystem>();
    world.AddSystem<PhysicsSystem>();
    world.AddSystem<RenderSystem>(world);
    world.AddSystem<EffectSystem>(world);
}
} // namespace Brackenvow
