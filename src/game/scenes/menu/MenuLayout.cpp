/*
 * Sets up what the menu's pages are built on and adds the pages to it. AddPage makes a View,
 * registers it with the flow and gives it a TransitionScreen with its camera location; a page with
 * a way back also gets a scrim, a back button and a title. Clicks go to the MenuFlow, whose
 * OnPageOpened in turn shows or hides the top bar.
 */
#include "game/scenes/menu/MenuLayout.h"

#include "base/Container.h"
#include "engine/scene/World.h"
#include "game/menus/controls/GreyedWhile.h"
#include "game/menus/navigation/TransitionScreen.h"
#include "game/services/session/UserService.h"

namespace Brackenvow
{

using namespace UI;

namespace
{

MenuFlow& AddFlow(Node canvas, CameraTransitionUI& cameras)
{
    // After a battle the scene is loaded anew, with the player still signed in.
    const bool isSignedIn = canvas.Object().GetScope().Resolve<SDKWrappers::UserService>().IsAuthorized();
    // The camera and the first page are chosen by the same flag, so they agree: both are MainMenu
    // for a signed-in player and Login otherwise.
    cameras.SetCameraLocation(isSignedIn ? CameraLocation::MainMenu : CameraLocation::Login);
    return canvas.Add<MenuFlow>(To(isSignedIn ? UiIds::Views::MainMenu : UiIds::Views::Login));
}

Node AddTopBar(Node canvas, MenuFlow& flow)
{
    const Node bar =
        canvas.Child("TopBar").Dock(Edge::Top, 56, {Theme::Margin, 20}).Row({.Spacing = 14, .Align = Anchor::Right});
    const auto follow = [container = Handle(bar.Add<ViewContainer>(ContainerOptions{.Motion = {.Offset = {0, 24}}}))](
                            const Identifier& page) {
        if (page == UiIds::Views::Login)
            container->Hide();
        else
            container->Show();
    };
    // The subscription is not kept, so nothing in this class ends it. The handler holds the bar's
    // container through a Handle.
    flow.OnPageOpened.Subscribe(follow).Detach();
    return bar;
}

} // namespace

// Fields are initialised in the order of their declaration, and later ones use earlier ones:
// Cameras needs Stage, Flow needs Canvas and Cameras, and the top bar needs Canvas and Flow.
// Moving a declaration in the header can make one of them be read before it is set.
MenuLayout::MenuLayout(Brackenvow::Scene& scene)
    : Scene(scene), Stage(MenuStage::Load(scene.GetWorld())), Cameras(AddMenuCameras(scene, Stage)),
      Canvas(Node::Screen(scene, "Menu").Tagged(UiIds::Tags::MenuCanvas)), Flow(AddFlow(Canvas, Cameras)),
      _pages(Canvas.Child("Pages").Fill()), _topBar(AddTopBar(Canvas, Flow))
{}

Container& MenuLayout::GetScope() const
{
    return Scene.GetScope();
}

Node MenuLayout::AddPage(const PageOptions& options) const
{
    const Node page = _pages.Child(options.Id.Name).Fill();
    // The route is passed on even when it is empty, so a page without a way back is known to the
    // flow too.
    Flow.AddPage(page.Add<View>(options.Id), options.Back);
    // To back out of a page with none behind it would leave the screen empty.
    page.Add<TransitionScreen>(options.Location, Cameras).BackButtonEnabled = options.Back != nullptr;
    if (!options.Back)
        return page;

    // It reaches past the edges, so that none shows while the page slides in.
    page.Child("Scrim")
        .Dock(Edge::Top, 190, -30)
        .Box({Theme::Night.WithAlpha(0.75f), Theme::Night.WithAlpha(0)})
        .Untouchable();
    Button& back =
        Theme::AddIconButton(page.Child("BackButton").Size(64).At(Anchor::TopLeft, Theme::Margin, -16), "ui_back");
    // Both handlers below keep the Signals object and not the flag's value, so each reads the
    // current state. They test the same flag, so the button is grey exactly when a click on it
    // does nothing.
    Signals& signals = Scene.GetWorld().GetSystem<Signals>();
    Theme::OnClick(back, [&flow = Flow, &signals] {
        if (signals.IsBackButtonEnabled)
            flow.Back();
    });
    back.GetObject().AddComponent<GreyedWhile>(back, [&signals] { return !signals.IsBackButtonEnabled; });
    // The title has the back button's height and vertical offset, which puts the two on one line.
    Theme::AddLabel(page.Child("Title").Size(520, 64).At(Anchor::TopLeft, 106, -16), options.Title,
                    Theme::Banner.Aligned(Anchor::Left));
    return page;
}

void MenuLayout::OpenOnClick(Button& button, Identifier page) const
{
    // The capture binds to the MenuFlow itself and copies the page. It must not hold this layout,
    // which is a local of BuildMainMenu and is gone by the time of a click.
    Theme::OnClick(button, [&flow = Flow, page] { flow.Open(page); });
}

Button& MenuLayout::AddShortcut(std::string name, std::string icon, const std::string& key) const
{
    const Node shortcut = Node(*Shortcuts).Child(std::move(name)).Size(132, 116).Box(Theme::Panel);
    // Of the height of 116, the icon takes 72 with its offset and the label 40 with its margin,
    // which leaves 4 between them.
    Theme::AddIcon(shortcut.Child("Icon").Size(58).At(Anchor::Top, 0, -14), std::move(icon), Theme::Gold);
    Theme::AddLabel(shortcut.Child("Label").Dock(Edge::Bottom, 30, 10), key, Theme::Heading.Sized(18));
    return Theme::MakeButton(shortcut);
}

} // namespace Brackenvow
