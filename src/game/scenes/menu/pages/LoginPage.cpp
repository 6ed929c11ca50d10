/*
 * Builds the login page and binds its LoginScreenView in the menu's scope. Two groups share the
 * strip along the bottom: one with the wallet and guest buttons, one with the progress bar.
 * AddLoginPage passes a single Parts struct through AddSignInControls and AddProgress, which fill
 * different fields of it, and then moves it into the view. The view thus gets handles to both
 * groups, and nothing here switches between them.
 */
#include "base/Container.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/ProgressBar.h"
#include "game/foundation/ui/RaisePopup.h"
#include "game/menus/login/LoginScreenView.h"
#include "game/menus/settings/LanguageSelectorUI.h"
#include "game/scenes/menu/MenuLayout.h"
#include "game/scenes/menu/MenuWidgets.h"
#include "game/scenes/menu/pages/MenuPages.h"
#include "game/scenes/menu/popups/MenuPopups.h"
#include "game/services/sign-in/MetamaskConnectButton.h"

namespace Brackenvow
{

using namespace UI;

namespace
{

void AddSignInControls(Node group, MetamaskController& controller, LoginScreenView::Parts& parts)
{
    // Sign-in is the group that starts visible; the loader group in AddProgress takes the default
    // options. Both sit at the same place above the bottom edge, so they would overlap if shown
    // together.
    parts.LoginGroup = {group.Add<ViewContainer>(ContainerOptions{.StartsVisible = true})};

    // Built inactive and handed over as FailureNotice, so the page opens without the failure text.
    const Node notice = group.Child("Failure").Size(680, 48).At(Anchor::Top).Box(Theme::Pill).Active(false);
    Theme::AddIcon(notice.Child("Icon").Size(26).At(Anchor::Left, 18), "ui_warning", Theme::Bad);
    Theme::AddLabel(notice.Child("Text").Fill({54, 0, 20, 0}), "ID_LOGIN_SCREEN_FAILED", Theme::Body.OneLine());
    parts.FailureNotice = notice.Object();

    const Node row = group.Child("Buttons").Dock(Edge::Bottom, 72).Row({.Spacing = 24});
    const Node wallet = row.Child("Wallet").Size(328, 72);
    parts.LoginButton = Theme::AddButton(wallet, "ID_LOGIN_SCREEN_WALLET", Theme::ButtonKind::Secondary, "ui_wallet");
    wallet.Add<MetamaskConnectButton>();

    const Node guest = row.Child("Guest").Size(328, 72);
    // Guest login goes straight to the controller, which the handler keeps by reference, so the
    // controller must outlive this button. The wallet button gets no handler here: it is stored in
    // the parts and its node carries a MetamaskConnectButton.
    Theme::OnClick(Theme::AddButton(guest, "ID_LOGIN_SCREEN_GUEST", Theme::ButtonKind::Main, "ui_user"),
                   [&controller] { controller.AnonymousLogin(); });
}

void AddProgress(Node group, LoginScreenView::Parts& parts)
{
    parts.LoaderGroup = {group.Add<ViewContainer>()};
    parts.Loader =
        Theme::AddProgressBar(group.Child("Progress").Size(560, 24).At(Anchor::Bottom, 0, 48), Theme::AmberFill);
    parts.LoaderProgress = Theme::AddLabel(group.Child("Text").Dock(Edge::Bottom, 36), "", Theme::Heading);
}

} // namespace

void AddLoginPage(MenuLayout& menu)
{
    const Node page = menu.AddPage({UiIds::Views::Login, CameraLocation::Login});
    menu.Flow.OpenOnSignal(UiIds::Signals::GoToLogin, UiIds::Views::Login);

    page.Child("Scrim")
        .Dock(Edge::Bottom, 330, -30)
        .Box({Theme::Night.WithAlpha(0), Theme::Night.WithAlpha(0.9f)})
        .Untouchable();
    AddWordmark(page.Child("Wordmark").Dock(Edge::Top, 150, {0, 70}), 108);
    Theme::AddLabel(page.Child("Tagline").Dock(Edge::Top, 40, {0, 216}), "ID_TAGLINE", Theme::Banner.Sized(26));

    // A player chooses the language before reading anything, so it stays within reach above the welcome popup.
    const Node language =
        page.Child("Language").Size(190, 56).At(Anchor::TopRight, -Theme::Margin, -20).With<Canvas>(Order::Popup + 1);
    language.Add<LanguageSelectorUI>(Theme::AddDropdown(language));

    // Both helpers must run before the move below, because a field set after it would not reach
    // the view.
    LoginScreenView::Parts parts{.WelcomeTutorialPopup = page.Add<RaisePopup>(WelcomePopupLink)};
    AddSignInControls(page.Child("SignIn").Dock(Edge::Bottom, 140, {0, 64}), menu.Resolve<MetamaskController>(), parts);
    AddProgress(page.Child("SigningIn").Dock(Edge::Bottom, 80, {0, 64}), parts);
    menu.GetScope().BindInstance<LoginScreenView>(page.Add<LoginScreenView>(std::move(parts)));
}

} // namespace Brackenvow
