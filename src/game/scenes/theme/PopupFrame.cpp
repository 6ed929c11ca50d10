/*
 * Furnishes a popup's root with a panel, a content area, a button row and a title plaque. The
 * members are set in the order the header declares them, so Box must stay ahead of the three that
 * are built inside it.
 */
#include "game/scenes/theme/PopupFrame.h"

namespace Brackenvow::Theme
{

using namespace UI;

namespace
{

Text& AddPlaque(Node box, const PopupOptions& options)
{
    // The width follows the popup up to a cap: a popup 560 wide gets 420, one 640 wide gets 440
    // and not 500.
    const Node plaque = box.Child("Plaque").Size(std::min(options.Size.x - 140, 440.0f), 64).At(Anchor::Top, 0, 28);
    return AddLabel(plaque.Box(Parchment).Child("Title").Fill({20, 4}), options.Title, Title.Sized(28).Inked(Soot));
}

} // namespace

PopupFrame::PopupFrame(GameObject& root, const PopupOptions& options)
    : Popup(Node(root).AsPopup()),
      Box(Node(root).Child("Box").Size(options.Size.x, options.Size.y).Move(0, -10).Box(Panel)),
      Content(Box.Child("Content").Fill({32, 108, 32, 52})),
      Buttons(Box.Child("Buttons").Dock(Edge::Bottom, 64, {32, 30}).Row({.Spacing = 20})),
      TitleText(AddPlaque(Box, options))
{
    Popup.HidesOnBack = options.Closable;
    Popup.HidesOnBackdropTap = options.Closable;
    if (options.Closable)
        Closing(AddIconButton(Box.Child("Close").Size(TouchSize).At(Anchor::TopRight, 16, 20), "ui_close",
                              ButtonKind::Danger));
}

Button& PopupFrame::AddButton(std::string name, const std::string& key, ButtonKind kind) const
{
    return Theme::AddButton(Buttons.Child(std::move(name)).Size(230, 64), key, kind);
}

Button& PopupFrame::Closing(Button& button) const
{
    // The popup is held by a handle that is tested at the tap, so one that is already gone is
    // skipped.
    OnClick(button, [popup = Handle(Popup)] {
        if (popup)
            popup->Hide();
    });
    return button;
}

} // namespace Brackenvow::Theme
