/*
 * Registers two tool scenes, one that makes creature images and one that tests spawning on a grid.
 * Each builder first binds the creature services into the scene's scope, then sets up a lit camera
 * through AddStudio, and last adds the tool component with the objects it works on. The two share
 * their bindings and differ in the parent given to the asset cache.
 */
#include "game/scenes/tools/ToolScenes.h"

#include "base/Container.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneLighting.h"
#include "engine/scene/World.h"
#include "game/battle/GameRuntimeData.h"
#include "game/battle/abilities/AbilityFactory.h"
#include "game/battle/creatures/CreatureFactory.h"
#include "game/battle/creatures/CreatureGenerator.h"
#include "game/battle/creatures/CreatureGeneratorDataProvider.h"
#include "game/foundation/assets/AssetCache.h"
#include "game/foundation/assets/AssetProvider.h"
#include "game/foundation/data/PlayerWorldItemsHolder.h"
#include "game/foundation/localization/LocalizationService.h"
#include "game/scenes/theme/Theme.h"
#include "game/scenes/theme/Widgets.h"
#include "game/tools/AddressableSpawnTest.h"
#include "game/tools/CreatureImageGenerator.h"
#include "game/tools/KeepInView.h"

namespace Brackenvow
{

namespace
{

constexpr int PortraitSize = 512;

void BindCreatureAssembly(Container& scope, std::string cacheName, IAssetCache* parentCache)
{
    scope.BindNew<AssetCache, IAssetCache, IDisposable>(std::move(cacheName), parentCache);
    scope.BindNew<AssetProvider, IAssetProvider, IInitializable, IDisposable>();
    scope.BindNew<GameRuntimeData>();
    scope.BindNew<CreatureGenerator>();
    scope.BindNew<AbilityFactory>();
    scope.BindNew<CreatureFactory>();
}

void CreatureGeneratorInstaller(Container& scope)
{
    // The argument is resolved before the new cache is bound, so the parent is the cache the scope
    // could already reach and not the one about to be made.
    BindCreatureAssembly(scope, "Game Scope Cache", &scope.Resolve<IAssetCache>());
}

void TestAddressableInstaller(Container& scope)
{
    // Without a parent, this cache stands on its own.
    BindCreatureAssembly(scope, "Test Scope Cache", nullptr);
    scope.BindNew<CreatureGeneratorDataProvider>();
}

Camera& AddStudio(Scene& scene, Vector3 from, Vector3 at, float fieldOfView, Color background)
{
    GameObject& studio = scene.CreateObject("Camera");
    // The lighting is looked up in the scene's scope, so an AssetCatalogue must be reachable from
    // there.
    studio.AddComponent<SceneLighting>(*scene.GetScope().Resolve<AssetCatalogue>().Require<Lighting>("Studio"));
    studio.GetTransform().SetPosition(from);
    // The position has to be set first, as the direction to the target depends on it.
    studio.GetTransform().LookAt(at);

    Camera& camera = studio.AddComponent<Camera>();
    camera.FieldOfView = fieldOfView;
    camera.Background = background;
    return camera;
}

void BuildImageTool(Scene& scene)
{
    CreatureGeneratorInstaller(scene.GetScope());
    // Wide enough for any outfit; the tool closes in by itself.
    Camera& camera = AddStudio(scene, {2.6f, 2, 7}, {0, 0.9f, 0}, 30, Color::Clear);
    GameObject& spawn = scene.CreateObject("Spawn");
    scene.CreateObject("Tool").AddComponent<CreatureImageGenerator>(spawn, camera, PortraitSize, PortraitSize);
}

void BuildSpawnTest(Scene& scene)
{
    TestAddressableInstaller(scene.GetScope());
    // The hint is laid out before the camera because KeepInView is given the address of its frame.
    const UI::Node hint = UI::Node::Screen(scene, "Screen").Child("Hint").Dock(UI::Edge::Bottom, 40, 16);
    Theme::AddLabel(hint, "ID_SPAWN_TEST_HINT", Theme::Heading);

    // From the side and a little ahead, so that all fifteen rows lie across the screen with their faces showing.
    Camera& camera = AddStudio(scene, {54, 56, 52}, {3, 0.5f, 16.5f}, 11.6f, Color::Hex(0x5d7078));
    // The view is fitted to the bounds the test itself reports for its grid, so the camera need
    // not repeat the grid's measures.
    camera.GetObject().AddComponent<KeepInView>(AddressableSpawnTest::GridBounds(), &hint.Frame());
    GameObject& grid = scene.CreateObject("Grid");
    scene.CreateObject("Tool").AddComponent<AddressableSpawnTest>(grid);
}

} // namespace

void RegisterToolScenes(World& world)
{
    world.RegisterScene(ImageToolScene, {BuildImageTool});
    world.RegisterScene(SpawnTestScene, {BuildSpawnTest});
}

} // namespace Brackenvow
