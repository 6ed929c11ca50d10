#pragma once

#include "engine/ui/views/Popup.h"
#include "game/scenes/theme/Widgets.h"

namespace Brackenvow::Theme
{

struct PopupOptions
{
    /// A key of the string table; empty for a title that code fills.
    std::string Title;
    Vector2 Size{560, 340};
    /// Whether it has a "Close" button, and hides for the back button and for a tap beside it.
    bool Closable = true;
};

/// The panel of a popup, with its title on a plaque and a row for its buttons.
struct PopupFrame
{
    /// Furnishes the root of a popup's template.
    PopupFrame(GameObject& root, const PopupOptions& options);

    /// Adds a button to the bottom row. It leaves the popup open.
    UI::Button& AddButton(std::string name, const std::string& key, ButtonKind kind = ButtonKind::Main) const;
    /// Makes the button hide the popup. A popup on its way out takes no further tap.
    UI::Button& Closing(UI::Button& button) const;

    UI::Popup& Popup;
    UI::Node Box;
    /// The room between the title and the bottom row.
    UI::Node Content;
    UI::Node Buttons;
    UI::Text& TitleText;
};

} // namespace Brackenvow::Theme
