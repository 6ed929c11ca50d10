/*
 * Makes the menu known to the world by registering builders for its scenes and popups under their
 * names. For the main scene, BuildMainMenu binds the services, passes one MenuLayout through the
 * functions in MenuParts and ends by installing the application states for that scene's scope.
 */
#include "game/scenes/menu/MenuScenes.h"

#include "base/Container.h"
#include "engine/scene/World.h"
#include "engine/ui/views/Popups.h"
#include "game/menus/login/LoginScreenView.h"
#include "game/scenes/installers/TalvorAppStatesInstaller.h"
#include "game/scenes/installers/TalvorMenuInstaller.h"
#include "game/scenes/menu/MenuLayout.h"
#include "game/scenes/menu/pages/MenuPages.h"
#include "game/scenes/menu/popups/MenuPopups.h"

namespace Brackenvow
{

namespace
{

/// In the order of building, which is also the order in the top bar and among the shortcuts.
constexpr std::array MenuParts{
    AddLoginPage, //
    AddMainMenuPage,     AddModePage,         AddPvpPage,  AddCampaignPages,  AddPartyPage,
    AddCreatureListPage, AddCreatureInfoPage, AddShopPage, AddAccountWidgets,
};

void RegisterPopups(UI::Popups& popups)
{
    // The first three names are spelt out, so code that opens these popups has to spell them the
    // same way; the others come from constants.
    popups.Register({"InfoPopup", BuildInfoPopup});
    popups.Register({"ReconnectPopup", BuildReconnectPopup});
    popups.Register({"LostConnectionPopup", BuildLostConnectionPopup});
    popups.Register({WelcomePopupLink, BuildWelcomePopup});
    popups.Register({BuyPopupLink, BuildBuyPopup});
    popups.Register({SettingsPopupLink, BuildSettingsPopup});
    popups.Register({BattleSettingsPopupLink, BuildBattleSettingsPopup});
    popups.Register({DailyRewardPopupLink, BuildDailyRewardPopup});
    popups.Register({ReshufflePopupLink, BuildReshufflePopup});
    popups.Register({ReshuffleRegularResultPopupLink, BuildReshuffleRegularResultPopup});
    popups.Register({ReshufflePremiumResultPopupLink, BuildReshufflePremiumResultPopup});
}

void BuildMainMenu(Scene& scene)
{
    // The services come before the layout, so that the pages can resolve them while they are being
    // built.
    TalvorMenuInstaller::InstallBindings(scene);
    // The layout lives only until this function returns. Handlers that a page leaves behind may
    // keep what it refers to, such as the flow, but not the layout.
    MenuLayout menu(scene);
    // The order is a dependency too: the main menu's page must run before any part that calls
    // AddShortcut, which dereferences the Shortcuts handle.
    for (const auto add : MenuParts)
        add(menu);
    TalvorAppStatesInstaller::InstallBindings(scene.GetScope());
}

} // namespace

void RegisterMenuScenes(World& world)
{
    // Bound in the persistent scope, so the same flags carry on when the menu's scene is loaded
    // again.
    world.PersistentScene().GetScope().BindInstance<LoginRunFlags>(std::make_shared<LoginRunFlags>());
    RegisterPopups(world.GetSystem<UI::Popups>());
    world.RegisterScene("MainMenu_Environment", {BuildMenuEnvironment});
    world.RegisterScene("MainMenu", {BuildMainMenu});
}

} // namespace Brackenvow
