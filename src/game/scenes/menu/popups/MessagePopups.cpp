/*
 * Furnishes the popups that tell the player something and offer one or two answers: info,
 * reconnect, lost connection and welcome. Each takes a frame that has no close button, adds a
 * message and buttons, and attaches its component to the root. With one button, AddOnlyButton also
 * ties the back button to it; with two, each button closes the popup and has its own effect.
 */
#include "game/foundation/ui/UiIds.h"
#include "game/menus/popups/InfoPopup.h"
#include "game/menus/popups/LostConnectionPopupUI.h"
#include "game/menus/popups/ReconnectPopup.h"
#include "game/menus/popups/WelcomeTutorialPopupUI.h"
#include "game/scenes/menu/popups/MenuPopups.h"
#include "game/scenes/theme/PopupFrame.h"

namespace Brackenvow
{

using namespace UI;

namespace
{

// Gives the label, so a popup whose text is not known yet can pass an empty key and set it later,
// as the info popup does.
Text& AddMessage(const Theme::PopupFrame& frame, std::string icon, const std::string& key)
{
    Theme::AddIcon(frame.Content.Child("Icon").Size(64).At(Anchor::Top, 0, -4), std::move(icon), Theme::Gold);
    return Theme::AddLabel(frame.Content.Child("Message").Fill({0, 0, 0, 76}), key, Theme::Body.Sized(22));
}

/// The only way on is the button, so the back button presses it.
Button& AddOnlyButton(const Theme::PopupFrame& frame, std::string name, const std::string& key)
{
    Button& button = frame.Closing(frame.AddButton(std::move(name), key));
    // The dismissal goes through Click, so handlers that callers attach to the button afterwards
    // run for the back button too. Work placed elsewhere than on the button would be skipped.
    frame.Popup.OnDismiss.Subscribe([&button] { button.Click(); }).Detach();
    return button;
}

} // namespace

void BuildInfoPopup(GameObject& root)
{
    const Theme::PopupFrame frame(root, {.Title = "ID_INFO_TITLE", .Closable = false});
    Button& button = AddOnlyButton(frame, "OK", "");
    // The component gets the message label and the button's label, both empty so far; the title
    // alone is fixed.
    auto& popup = root.AddComponent<InfoPopup>(AddMessage(frame, "ui_warning", ""), Theme::LabelOf(button));
    Theme::OnClick(button, [&popup] { popup.OnClick(); });
}

void BuildReconnectPopup(GameObject& root)
{
    const Theme::PopupFrame frame(root, {.Title = "ID_REJOIN_TITLE", .Size = {600, 350}, .Closable = false});
    AddMessage(frame, "ui_swords", "ID_REJOIN_TEXT");
    auto& popup = root.AddComponent<ReconnectPopup>();
    // Two answers with different results leave no obvious one for the back button, so dismissal is
    // tied to neither here.
    Theme::OnClick(frame.Closing(frame.AddButton("Abandon", "ID_REJOIN_ABANDON", Theme::ButtonKind::Danger)),
                   [&popup] { popup.OnAbandon(); });
    Theme::OnClick(frame.Closing(frame.AddButton("Rejoin", "ID_REJOIN_ACCEPT")), [&popup] { popup.OnReconnect(); });
}

void BuildLostConnectionPopup(GameObject& root)
{
    const Theme::PopupFrame frame(root, {.Title = "ID_CONNECTION_LOST_TITLE", .Closable = false});
    AddMessage(frame, "ui_offline", "ID_CONNECTION_GONE_TEXT");
    // The component takes the button itself, so no click is wired in this function.
    root.AddComponent<LostConnectionPopupUI>(AddOnlyButton(frame, "Continue", "ID_CONTINUE_TEXT"));
}

void BuildWelcomePopup(GameObject& root)
{
    const Theme::PopupFrame frame(root, {.Title = "ID_WELCOME_TITLE", .Size = {660, 380}, .Closable = false});
    root.AddComponent<WelcomeTutorialPopupUI>();
    // The login screen's title stays in sight above it.
    frame.Box.Move(0, -130);
    frame.Popup.Backdrop.A = 0.25f;

    const Node faces = frame.Content.Child("Faces").Dock(Edge::Top, 116, {0, 4}).Row({.Spacing = 14});
    for (const char* type : {"brimlet", "tidefang", "marrowick", "glimmerkin"})
    {
        const Node face = faces.Child("Face").Size(116).Box({Color::Hex(0x4d8a67), Color::Hex(0x204434), Theme::Round});
        // The picture's name is made from the list: "brimlet" asks for "creature_brimlet_icon". A
        // name added above needs a picture to match. The icon goes on the face's own node, not on
        // a child.
        Theme::AddIcon(face, std::string("creature_") + type + "_icon").Radius = Theme::Round;
        face.Box({.Radius = Theme::Round, .Edge = Theme::Gold, .EdgeWidth = 3});
    }
    Theme::AddLabel(frame.Content.Child("Message").Fill({0, 0, 0, 128}), "ID_WELCOME_TEXT", Theme::Body.Sized(22));

    Button& skip = frame.Closing(frame.AddButton("Skip", "ID_WELCOME_SKIP", Theme::ButtonKind::Secondary));
    Button& play = frame.Closing(frame.AddButton("PlayTutorial", "ID_WELCOME_PLAY"));
    // Both answers send GoToMenu, which opens the main menu page. The second signal of each pair
    // tells whether the tutorial was skipped or asked for.
    Theme::SendOnClick(skip, UiIds::Signals::GoToMenu);
    Theme::SendOnClick(skip, UiIds::Signals::SkipTutorial);
    Theme::SendOnClick(play, UiIds::Signals::GoToMenu);
    Theme::SendOnClick(play, UiIds::Signals::TryStartTutorial);
}

} // namespace Brackenvow
