/*
 * Fills the persistent scene's scope in stages: the SDK client and the wallet, then logging, then
 * the game's services with the SDK wrappers among them. Services come in two kinds. Components are
 * created at once, each on its own object of the persistent scene, and the scope gets that
 * instance; plain classes are bound by type, some of them under interfaces as well.
 */
#include "game/scenes/installers/TalvorInstaller.h"

#include "client-sdk/GameClient.h"
#include "engine/platform/PerformanceOverlay.h"
#include "engine/platform/StringTables.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/battle/AutoPlayService.h"
#include "game/battle/creatures/CreatureGenerator.h"
#include "game/battle/creatures/CreatureGeneratorDataProvider.h"
#include "game/battle/effects/EnvironmentSceneProvider.h"
#include "game/battle/effects/VFXService.h"
#include "game/foundation/assets/AssetCache.h"
#include "game/foundation/assets/AssetProvider.h"
#include "game/foundation/data/CurrentGameData.h"
#include "game/foundation/data/GraphicsData.h"
#include "game/foundation/data/VFXData.h"
#include "game/foundation/logging/FileLoggerService.h"
#include "game/foundation/logging/Logger.h"
#include "game/foundation/services/AppStateNotificationService.h"
#include "game/foundation/services/SceneControllerService.h"
#include "game/foundation/states/StatesFactoryProviderService.h"
#include "game/foundation/storage/AmazonS3Helper.h"
#include "game/foundation/threading/CorvaneCoroutineDispatcher.h"
#include "game/scenes/menu/popups/ConnectWalletDialog.h"
#include "game/services/account/AccountChapterService.h"
#include "game/services/account/AccountEquipmentService.h"
#include "game/services/account/AccountService.h"
#include "game/services/account/DayliMissionService.h"
#include "game/services/account/StoreService.h"
#include "game/services/matchmaking/MatchmakingService.h"
#include "game/services/node/PingService.h"
#include "game/services/session/DailyMissionTimerService.h"
#include "game/services/settings/GraphicService.h"
#include "game/services/settings/PopupSounds.h"
#include "game/services/settings/VibrationService.h"
#include "game/services/sign-in/CustomWalletKitCore.h"
#include "game/services/sign-in/MetamaskController.h"

namespace Brackenvow
{

namespace
{

// Creates a named object in the persistent scene, adds a T to it and binds that same component, so
// that the scene and the scope share one instance. The component exists as soon as this returns.
template <class T>
void BindComponent(Scene& persistent, std::string objectName)
{
    persistent.GetScope().BindInstance<T>(persistent.CreateObject(std::move(objectName)).AddComponent<T>());
}

void BindPlatform(Container& scope)
{
    // The scope ends the SDK's one client with itself, after everything that uses it.
    scope.BindMade<Sdk::GameClientManager>([](Container&) {
        // The shared pointer wraps an object that it did not allocate, so its deleter calls
        // Shutdown where the default one would delete the singleton.
        return std::shared_ptr<Sdk::GameClientManager>(&Sdk::GameClient::GetInstance(),
                                                       [](Sdk::GameClientManager*) { Sdk::GameClient::Shutdown(); });
    });
    // These two bindings stand before the early return below, so a host with its own wallet gets
    // them as well.
    scope.BindNew<ImageCache>();
    scope.BindNew<TemplateLibrary>();

    // A host may bring a wallet of its own.
    if (scope.TryResolve<Wallet::IWalletKit>())
        return;
    // The check above asks for IWalletKit and the next line for WalletKit, so the kit is bound
    // under both beside its own type. With a host's wallet this point is not reached, and no
    // connect dialog is set up here.
    scope.BindNew<CustomWalletKitCore, Wallet::WalletKit, Wallet::IWalletKit>();
    ShowConnectDialogFor(scope.Resolve<Wallet::WalletKit>(), scope);
}

void BindLogging(Scene& persistent)
{
    Container& scope = persistent.GetScope();
    // DebugSettings and Application have to be in the scope beforehand, as this installer binds
    // neither.
    const DebugSettings& debugSettings = scope.Resolve<DebugSettings>();

    // Made at once, so that the file has what the other services log as they are made.
    scope.BindInstance<FileLoggerService>(
        std::make_shared<FileLoggerService>(scope.Resolve<Application>().DataFolder()));
    // Both switches must be on: if EnableLogging is set but Log::IsEnabled() gives false, the
    // Logger is made with false.
    scope.BindInstance<ICustomLogger>(std::make_shared<Logger>(debugSettings.EnableLogging && Log::IsEnabled()));

    TemplateLibrary& templates = scope.Resolve<TemplateLibrary>();
    // Registered whatever the settings say, and before the lookup below, which finds a template by
    // the name in the settings. The setting decides just whether an instance is created.
    templates.Register(PerformanceOverlay::MakeTemplate());
    if (debugSettings.EnablePerformanceOverlay)
        persistent.Instantiate(templates.Get(debugSettings.PerformanceOverlay));
}

void BindSDKServices(Container& scope)
{
    // Of these ten wrappers, UserService and StaticDataService alone are bound under lifecycle
    // interfaces too. A wrapper that gains start-up or clean-up work needs the matching interface
    // in its binding.
    scope.BindNew<SDKWrappers::UserService, IDisposable>();
    scope.BindNew<SDKWrappers::AccountCreatureService>();
    scope.BindNew<SDKWrappers::AccountChapterService>();
    scope.BindNew<SDKWrappers::AccountEquipmentService>();
    scope.BindNew<SDKWrappers::AccountService>();
    scope.BindNew<SDKWrappers::NodeService>();
    scope.BindNew<SDKWrappers::StoreService>();
    scope.BindNew<SDKWrappers::PingService>();
    scope.BindNew<SDKWrappers::StaticDataService, IInitializable, IDisposable>();
    scope.BindNew<SDKWrappers::DayliMissionService>();
}

} // namespace

void TalvorInstaller::InstallBindings(Scene& persistent)
{
    Container& scope = persistent.GetScope();
    // This component is added to the scene but not bound, unlike those made by BindComponent. It
    // is in place before the first service is bound.
    persistent.CreateObject("MainThreadExecutor").AddComponent<CorvaneCoroutineDispatcher>();
    BindPlatform(scope);
    // Has to follow BindPlatform, because it resolves the TemplateLibrary that is bound there.
    BindLogging(persistent);

    BindComponent<AudioService>(persistent, "Audio");
    BindComponent<AutoPlayService>(persistent, "AutoPlay");
    BindComponent<SceneControllerService>(persistent, "SceneController");
    // The first type is the class to be made, and those after it are the interfaces it can also be
    // asked for by.
    scope.BindNew<PopupSounds, IPopupSounds>();
    scope.BindNew<VibrationService>();
    scope.BindNew<GraphicService>();
    scope.BindNew<DailyMissionTimerService>();
    scope.BindNew<AmazonS3Helper>();
    BindComponent<AppStateNotificationService>(persistent, "AppStateNotification");
    // TalvorAppStatesInstaller resolves this service, so the binding must exist before any scope
    // installs its states.
    scope.BindNew<StatesFactoryProviderService>();
    scope.BindNew<VFXService>();
    // The cache is made with a name and a null IAssetCache. The cast gives that null its pointer
    // type, since a template would deduce a bare nullptr as std::nullptr_t.
    scope.BindNew<AssetCache, IAssetCache, IDisposable>(std::string("Project Scope Cache"),
                                                        static_cast<IAssetCache*>(nullptr));
    scope.BindNew<AssetProvider, IAssetProvider, IInitializable, IDisposable>();
    scope.BindNew<Web3ContractDataProvider>();
    // This provider and the generator below each carry a preloader interface, so code that
    // preloads can ask for the interface and need not know the class.
    scope.BindNew<CreatureGeneratorDataProvider, ICreatureDataPreloader>();
    scope.BindNew<CreatureGenerator, ICreaturePartsPreloader>();
    scope.BindNew<LocalizationService, IInitializable, IDisposable>();
    scope.BindNew<EnvironmentSceneProvider>();
    BindComponent<MetamaskController>(persistent, "SignIn");
    BindSDKServices(scope);
    scope.BindNew<MatchmakingService>();
}

} // namespace Brackenvow
