/*
 * Builds the project scope in the persistent scene, registers the scenes and then starts either a
 * named scene or the usual app. The scope comes first because the registration of scenes resolves
 * services from it. Launch options can replace the server's address and the first scene.
 */
#include "game/scenes/StartGame.h"

#include "client-sdk/GameClientConfig.h"
#include "engine/assets/ContentFolder.h"
#include "engine/platform/Application.h"
#include "engine/platform/Engine.h"
#include "game/flow/app/BootstrapState.h"
#include "game/foundation/data/TalvorDataInstaller.h"
#include "game/foundation/states/App.h"
#include "game/scenes/battle/BattleScenes.h"
#include "game/scenes/installers/TalvorAppStatesInstaller.h"
#include "game/scenes/installers/TalvorInstaller.h"
#include "game/scenes/menu/MenuScenes.h"
#include "game/scenes/tools/ToolScenes.h"
#include "net/Url.h"

namespace Brackenvow
{

namespace
{

/// Paths are appended to the host as they stand, so it must not end in a slash.
std::string CheckedHost(std::string host)
{
    // The parse result is dropped: the call only tests the address, and its exception is exchanged
    // for a message that shows the expected form.
    try
    {
        Net::Url::Parse(host);
    }
    catch (const std::invalid_argument&)
    {
        throw std::invalid_argument("\"" + host + "\" is not a server's address. Give one like http://127.0.0.1:7420.");
    }
    while (host.ends_with('/'))
        host.pop_back();
    return host;
}

void BuildProjectScope(Scene& persistent, const LaunchOptions& options)
{
    Container& scope = persistent.GetScope();
    TalvorDataInstaller data(ContentFolder(), scope.Resolve<Application>().DataFolder(),
                             scope.Resolve<AssetCatalogue>());
    // The host has to be settled before the bindings are installed on the next line. The built-in
    // address passes through the same check as one from the options.
    data.ServerData.ServerHost = CheckedHost(options.Server.value_or(data.ServerData.ServerHost));
    data.InstallBindings(scope);

    // Bound only if nothing is there yet, so timeouts that a host bound earlier stay in force.
    if (!scope.TryResolve<Net::HubTimeouts>())
        scope.BindInstance(std::make_shared<Net::HubTimeouts>());
    TalvorInstaller::InstallBindings(persistent);
    TalvorAppStatesInstaller::InstallBindings(scope);
    scope.BindNew<StateFactory<BootstrapState>, IStateFactory>();
}

} // namespace

void InstallGame(Engine& engine, const LaunchOptions& options)
{
    World& world = engine.GetWorld();
    world.PersistentScene().Build([&](Scene& persistent) { BuildProjectScope(persistent, options); });
    RegisterBattleScenes(world);
    RegisterMenuScenes(world);
    RegisterToolScenes(world);
}

void StartGame(Engine& engine, const LaunchOptions& options)
{
    InstallGame(engine, options);
    World& world = engine.GetWorld();
    if (options.Scene)
    {
        // Tested before loading, so that a mistyped name ends in a readable error.
        if (!world.HasScene(*options.Scene))
            throw std::runtime_error("There is no scene named \"" + *options.Scene + "\".");
        world.LoadScene(*options.Scene, LoadSceneMode::Single);
        // A scene chosen by name runs without the overlays and the app object that are created
        // below.
        return;
    }

    world.PersistentScene().Build([](Scene& persistent) {
        BuildOverlays(persistent);
        persistent.CreateObject("App").AddComponent<App>();
    });
}

} // namespace Brackenvow
