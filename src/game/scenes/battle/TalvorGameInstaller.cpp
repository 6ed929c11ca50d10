/*
 * Fills a battle scene's scope with asset loading, the state of the battle, its services and its
 * factories. BindNew names a type for the container to construct, while BindInstance hands over an
 * object that exists already. The names after a type's own are the interfaces it is also bound as.
 */
#include "game/scenes/battle/TalvorGameInstaller.h"

#include "base/Container.h"
#include "game/battle/GameEvents.h"
#include "game/battle/GameRuntimeData.h"
#include "game/battle/PlayerFactory.h"
#include "game/battle/abilities/AbilityFactory.h"
#include "game/battle/creatures/CreatureFactory.h"
#include "game/battle/creatures/CreatureGenerator.h"
#include "game/battle/creatures/CreatureGeneratorDataProvider.h"
#include "game/battle/creatures/PlaceCreatures.h"
#include "game/battle/effects/GroundClickEffectHandler.h"
#include "game/battle/effects/VFXService.h"
#include "game/battle/states/BattleOutcome.h"
#include "game/battle/states/BattleState.h"
#include "game/battle/states/ServerEventQueue.h"
#include "game/battle/ui/GameHealthReactorController.h"
#include "game/foundation/assets/AssetCache.h"
#include "game/foundation/assets/AssetProvider.h"
#include "game/foundation/data/CurrentGameData.h"
#include "game/foundation/data/GameHealthReactorData.h"
#include "game/foundation/data/PlayerWorldItemsHolder.h"
#include "game/foundation/data/TemplateLibrary.h"
#include "game/foundation/localization/LocalizationService.h"
#include "game/foundation/services/InputService.h"
#include "game/foundation/services/RandomService.h"
#include "game/services/matchmaking/GameMultiplayerService.h"

namespace Brackenvow
{

namespace
{

// The outer cache is resolved among the arguments, hence before the new one takes over IAssetCache
// in this scope. Resolved afterwards, it would be the battle's own cache. The new cache receives a
// plain pointer to the outer one, so the outer one has to live longer.
void BindAssetProvider(Container& scope)
{
    // Until the battle's cache is bound, the scope answers with the project's.
    scope.BindInstance<AssetCache, IAssetCache, IDisposable>(
        std::make_shared<AssetCache>(scope.Resolve<ICustomLogger>(), scope.Resolve<AssetCatalogue>(),
                                     "Game Scope Cache", &scope.Resolve<IAssetCache>()));
    scope.BindNew<AssetProvider, IAssetProvider, IInitializable, IDisposable>();
    scope.BindNew<CreatureGenerator>();
}

// BattleState registers its own factories, so a change to those belongs there and not in this
// list.
void BindFactories(Container& scope)
{
    BattleState::RegisterFactories(scope);
    scope.BindNew<CreatureFactory>();
    scope.BindNew<PlayerFactory>();
    scope.BindNew<AbilityFactory>();
}

} // namespace

// Changes nothing in the installer, whose one member is the reference bound near the end.
void TalvorGameInstaller::InstallBindings(Container& scope) const
{
    BindAssetProvider(scope);
    scope.BindNew<GameRuntimeData>();
    scope.BindNew<GameEvents>();
    scope.BindNew<ServerEventQueue>();
    scope.BindNew<BattleOutcome>();
    scope.BindNew<RandomService>();
    scope.BindNew<GameMultiplayerService, IInitializable, IDisposable>();
    scope.BindNew<InputService, ITickable>();
    scope.BindNew<GameHealthReactorController, IDisposable>();
    scope.BindNew<GroundClickEffectHandler, IDisposable>();
    // Already exists when the installer is made, so it is bound and not constructed. The installer
    // holds only a reference, so the object must still be alive here.
    scope.BindInstance<PlaceCreatures>(_placeCreatures);
    BindFactories(scope);
}

} // namespace Brackenvow
