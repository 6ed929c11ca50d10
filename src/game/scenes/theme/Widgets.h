#pragma once

#include "engine/ui/Node.h"
#include "engine/ui/controls/Button.h"
#include "game/scenes/theme/Theme.h"

namespace Brackenvow::UI
{
class Dropdown;
class ProgressBar;
class Slider;
class Stepper;
class Toggle;
} // namespace Brackenvow::UI

/// The widgets that screens are made of. Each furnishes a node that the caller has named, sized and placed.
namespace Brackenvow::Theme
{

/// An entry of the string table, kept in the player's language. With an empty key, a text for code to fill.
UI::Text& AddLabel(UI::Node node, const std::string& key, const UI::TextStyle& style);
/// A picture of `IconsData`. With an empty id, an image for code to fill.
UI::Image& AddIcon(UI::Node node, std::string id, Color tint = Color::White);
/// An icon with a text beside it, centred together: a price, a reward. The icon is the child "Icon".
UI::Text& AddAmount(UI::Node node, std::string icon, const UI::TextStyle& style = Heading);

enum class ButtonKind
{
    /// Amber: one to a screen.
    Main,
    Secondary,
    Danger,
};

/// Makes anything a button that clicks. Its identifier is "Main" and the node's name.
UI::Button& MakeButton(UI::Node node);
/// Its text is the child "Label", and grows with the node's height.
UI::Button& AddButton(UI::Node node, const std::string& key, ButtonKind kind = ButtonKind::Secondary,
                      std::string icon = {});
/// A round one.
UI::Button& AddIconButton(UI::Node node, std::string icon, ButtonKind kind = ButtonKind::Secondary);
UI::Text& LabelOf(UI::Button& button);

/// For as long as the button lives, so `action` may point at anything that does not end before it.
void OnClick(UI::Button& button, std::function<void()> action);
void SendOnClick(UI::Button& button, UI::Identifier signal);

UI::ProgressBar& AddProgressBar(UI::Node node, const UI::BoxStyle& fill = GreenFill, UI::Identifier id = {});
UI::Slider& AddSlider(UI::Node node);
/// The switch lies at the node's right edge, and the whole node takes the tap.
UI::Toggle& AddToggle(UI::Node node);
UI::Dropdown& AddDropdown(UI::Node node);
UI::Stepper& AddStepper(UI::Node node, float min, float max);

void AddSpinner(UI::Node node);
/// What a list shows in place of its entries. Gives the message's text.
UI::Text& AddEmptyState(UI::Node node, std::string icon, const std::string& key);

} // namespace Brackenvow::Theme
