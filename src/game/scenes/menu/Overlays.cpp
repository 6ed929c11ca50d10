/*
 * Builds the screen-covering overlays of the persistent scene: matchmaking, lost connection and
 * loading. Each one starts from the same helper, which stretches a child over the canvas and gives
 * it a backdrop, a tap catcher and a view under its own identifier. The builders then add the
 * content and the components that run it. Texts that change at run time are created empty and
 * tagged, because the components get no reference to them here. The tutorial's views are added to
 * the same scene last.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/controls/TapCatcher.h"
#include "engine/ui/views/View.h"
#include "game/foundation/ui/UiIds.h"
#include "game/menus/overlays/BackButtonGuard.h"
#include "game/menus/overlays/LoaderView.h"
#include "game/menus/overlays/MatchmakingView.h"
#include "game/scenes/menu/MenuScenes.h"
#include "game/scenes/menu/MenuWidgets.h"
#include "game/scenes/menu/TutorialHints.h"

namespace Brackenvow
{

using namespace UI;

namespace
{

const BoxStyle Dim{.Fill = Color::Hex(0x030806, 0.7f)};

/// A view that covers the screen and takes the pointer for itself.
Node AddOverlay(Node canvas, const Identifier& id, const BoxStyle& backdrop)
{
    // The tap catcher sits on the overlay's own node, so the boxes and buttons added later as its
    // children lie in front of it and can still be pressed.
    const Node overlay = canvas.Child(id.Name).Fill().Box(backdrop).With<TapCatcher>();
    return overlay.With<View>(id, ContainerOptions{.Motion = {.Offset = {0, 0}}, .StaysActive = true});
}

/// A symbol inside a spinner.
void AddEmblem(Node node, std::string icon)
{
    // The spinner takes the whole node, and the icon spans 0.3 to 0.7 of it. On a node of 150 that
    // is a square of 60 in the middle.
    Theme::AddSpinner(node);
    Theme::AddIcon(node.Child("Icon").Span(Vector2(0.3f), Vector2(0.7f)), std::move(icon), Theme::Cream);
}

void AddLoader(Node canvas)
{
    // The loader passes its own backdrop colours, while the other two overlays share Dim and leave
    // the scene faintly visible.
    const Node loader = AddOverlay(canvas, UiIds::Views::Loader, {Color::Hex(0x24473a), Theme::Night});
    AddWordmark(loader.Child("Wordmark").Size(900, 120).Move(0, 70), 84);
    Theme::AddSpinner(loader.Child("Spinner").Size(56).Move(0, -50));
    Theme::AddLabel(loader.Child("Text").Size(560, 32).At(Anchor::Bottom, 0, 116), "ID_LOADING_TEXT",
                    Theme::Heading.Sized(20));
    Theme::AddProgressBar(loader.Child("Progress").Size(560, 22).At(Anchor::Bottom, 0, 84), Theme::AmberFill,
                          UiIds::LoaderProgress);
    loader.With<LoaderView>().With<BackButtonGuard>();
}

void AddMatchmaking(Node canvas)
{
    const Node overlay = AddOverlay(canvas, UiIds::Views::Matchmaking, Dim);
    const Node box =
        overlay.Child("Box").Width(560).Box(Theme::Panel).Column({.Spacing = 14, .Padding = 32, .Fit = true});
    Theme::AddLabel(box.Child("Title").Size(490, 44).Tagged(UiIds::Tags::MatchmakingTitleText), "",
                    Theme::Title.Sized(34));
    AddEmblem(box.Child("Emblem").Size(150), "ui_swords");
    Theme::AddLabel(box.Child("Message").Size(490, 60).Tagged(UiIds::Tags::MatchmakingText), "", Theme::Body.Sized(22));

    Button& cancel = Theme::AddButton(box.Child("Cancel").Size(230, 64).Tagged(UiIds::Tags::MatchmakingCancelButton),
                                      "ID_CANCEL_TEXT");
    Theme::SendOnClick(cancel, UiIds::Signals::CancelMatchmaking);
    // The guard gets the cancel button here. The loader and the lost-connection overlay have no
    // button to offer, so theirs is attached without one.
    overlay.With<MatchmakingView>().With<BackButtonGuard>(cancel);
}

void AddLostConnection(Node canvas)
{
    const Node overlay = AddOverlay(canvas, UiIds::Views::LostConnection, Dim).With<BackButtonGuard>();
    const Node box =
        overlay.Child("Box").Width(560).Box(Theme::Panel).Column({.Spacing = 14, .Padding = 32, .Fit = true});
    Theme::AddLabel(box.Child("Title").Size(490, 44), "ID_CONNECTION_LOST_TITLE", Theme::Title.Sized(34));
    AddEmblem(box.Child("Emblem").Size(150), "ui_offline");
    Theme::AddLabel(box.Child("Message").Size(490, 60), "ID_CONNECTION_LOST_TEXT", Theme::Body.Sized(22));
}

} // namespace

void BuildOverlays(Scene& persistent)
{
    const auto build = [](GameObject& root) {
        const Node canvas = Node(root).AsScreen(Order::Overlay);
        AddMatchmaking(canvas);
        AddLostConnection(canvas);
        AddLoader(canvas);
    };
    persistent.Instantiate({"Overlays", build});
    BuildTutorialViews(persistent);
}

} // namespace Brackenvow
