/*
 * Registers the battle's scenes, templates and result popups with the world, and builds the main
 * game scene when it is loaded. The project scope must already hold the asset catalogue and the
 * template library, as both are resolved here. The arenas are scenes of their own, separate from
 * the game scene.
 */
#include "game/scenes/battle/BattleScenes.h"

#include "base/Container.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/scene/World.h"
#include "engine/ui/views/Popups.h"
#include "game/battle/Game.h"
#include "game/battle/creatures/PlaceCreatures.h"
#include "game/foundation/data/TemplateLibrary.h"
#include "game/scenes/battle/ArenaScene.h"
#include "game/scenes/battle/BattleAssetPreloader.h"
#include "game/scenes/battle/BattleScreen.h"
#include "game/scenes/battle/ResultPopups.h"
#include "game/scenes/battle/TalvorGameInstaller.h"
#include "game/scenes/battle/WorldTemplates.h"
#include "game/scenes/installers/TalvorAppStatesInstaller.h"

namespace Brackenvow
{

namespace
{

PlaceCreatures& BuildFormation(Scene& scene)
{
    GameObject& formation = scene.CreateObject("Formation");
    // Makes slots for two parties: a party size of 3 would give "Slot 0" to "Slot 5". They exist
    // before the component is added, so it finds its children in place.
    for (std::size_t slot = 0; slot < 2 * PlaceCreatures::PartySize; ++slot)
        formation.CreateChild("Slot " + std::to_string(slot));
    return formation.AddComponent<PlaceCreatures>();
}

void BuildGameScene(Scene& scene)
{
    Container& scope = scene.GetScope();
    // Runs for every battle, but only the first one sets the loading off.
    scope.Resolve<BattleAssetPreloader>().Start();
    scope.BindInstance<Game>(scene.CreateObject("Game").AddComponent<Game>());
    BuildBattleScreen(scene);
    TalvorGameInstaller(BuildFormation(scene)).InstallBindings(scope);
    TalvorAppStatesInstaller::InstallBindings(scope);
}

} // namespace

void RegisterBattleScenes(World& world)
{
    Container& project = world.PersistentScene().GetScope();
    const AssetCatalogue& catalogue = project.Resolve<AssetCatalogue>();

    // Bound in the project scope, not the scene's, so the loaded assets survive from one battle to
    // the next.
    project.BindInstance(std::make_shared<BattleAssetPreloader>(catalogue));
    world.RegisterScene("Game", {.Build = BuildGameScene});
    // The name serves as both scene name and asset key: "FernGlade" leads to
    // "environments/FernGlade" and "stages/FernGlade".
    for (const char* arena : {"FernGlade", "TidalCove", "BoneHollow", "EmberRidge"})
        world.RegisterScene(arena, ArenaScene(catalogue, arena));
    RegisterWorldTemplates(project.Resolve<TemplateLibrary>(), catalogue);
    RegisterResultPopups(world.GetSystem<UI::Popups>());
}

} // namespace Brackenvow
