/*
 * Fills the menu scene's own scope, not the persistent one. Two services go in by type, each with
 * one lifecycle interface beside it, while the connection checker is a component made at once on
 * its own object.
 */
#include "game/scenes/installers/TalvorMenuInstaller.h"

#include "base/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/battle/effects/GroundClickEffectHandler.h"
#include "game/battle/effects/VFXService.h"
#include "game/foundation/services/InputService.h"
#include "game/services/node/MainMenuConnectionChecker.h"

namespace Brackenvow
{

void TalvorMenuInstaller::InstallBindings(Scene& scene)
{
    Container& scope = scene.GetScope();
    scope.BindNew<InputService, ITickable>();
    scope.BindNew<GroundClickEffectHandler, IDisposable>();
    scope.BindInstance<MainMenuConnectionChecker>(
        scene.CreateObject("MainMenuConnectionChecker").AddComponent<MainMenuConnectionChecker>());
}

} // namespace Brackenvow
