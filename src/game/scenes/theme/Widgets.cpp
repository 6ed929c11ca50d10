/*
 * Turns plain nodes into the themed controls that screens are built from. The larger widgets are
 * put together from the smaller ones: a button is a face, an optional icon and a label, and a
 * stepper is two icon buttons around a label. The caller sizes and names the node first, since
 * some widgets read its height or name while they are built. What comes back is mostly the control
 * or text itself, ready for the caller to subscribe to or fill.
 */
#include "game/scenes/theme/Widgets.h"

#include "engine/scene/World.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/ProgressBar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Stepper.h"
#include "engine/ui/views/Signals.h"
#include "game/menus/controls/CustomUIButton.h"
#include "game/menus/controls/CustomUIToggle.h"
#include "game/menus/controls/FixDropdownSortingLayerWithArrow.h"
#include "game/menus/controls/Localize.h"
#include "game/menus/controls/NamedIcon.h"
#include "game/menus/controls/Spinner.h"

namespace Brackenvow::Theme
{

using namespace UI;

namespace
{

const BoxStyle Knob{Cream, Color::Hex(0xe3cd9c), Round, Umber, 1.5f, Shade, 4, {0, -2}};

struct ButtonLook
{
    Color Top;
    Color Bottom;
    Color Edge;
    Color Lip;
    Color Ink;
};

// Secondary leaves the switch and shares the final return, which also gives a look to a value
// outside the enum.
ButtonLook LookOf(ButtonKind kind)
{
    switch (kind)
    {
    case ButtonKind::Main:
        return {Color::Hex(0xffd75e), Color::Hex(0xf2971f), Color::Hex(0xffeeb5), Color::Hex(0x8f4d0b), Soot};
    case ButtonKind::Danger:
        return {Color::Hex(0xd9573f), Color::Hex(0x9c2a22), Color::Hex(0xffb39c), Color::Hex(0x52130f), Cream};
    case ButtonKind::Secondary:
        break;
    }
    return {Color::Hex(0x3f7558), Color::Hex(0x204434), Gold, Color::Hex(0x0b1c14), Cream};
}

void AddButtonFace(Node node, const ButtonLook& look, float radius)
{
    node.Box({look.Top, look.Bottom, radius, look.Edge, 2, look.Lip, 0, {0, -5}});
    // The gloss starts at 45% of the height and fades from faint white to nothing. It is
    // untouchable so that it does not take the taps meant for the button, and its radius is 4 less
    // than the face's because it lies inside the edge.
    node.Child("Gloss")
        .Span({0, 0.45f}, {1, 1}, {7, 0, 7, 4})
        .Untouchable()
        .Box({Color::White.WithAlpha(0.2f), Color::White.WithAlpha(0), radius - 4});
}

} // namespace

Text& AddLabel(Node node, const std::string& key, const TextStyle& style)
{
    auto& text = node.Add<Text>("", style);
    // Without a key nothing is localized, so text that code writes here later has no string table
    // entry competing with it.
    if (!key.empty())
        Localize(text, key);
    return text;
}

UI::Image& AddIcon(Node node, std::string id, Color tint)
{
    auto& image = node.Picture(nullptr, tint).Get<UI::Image>();
    node.Add<NamedIcon>(std::move(id));
    return image;
}

Text& AddAmount(Node node, std::string icon, const TextStyle& style)
{
    node.Row({.Spacing = 6, .Align = style.Align});
    AddIcon(node.Child("Icon").Size(style.Size * 1.5f), std::move(icon));
    return node.Child("Amount").Height(style.Size * 1.5f).Label("", style).FitWidth().Get<Text>();
}

Button& MakeButton(Node node)
{
    // The identifier takes the object's name at this moment, so the node must be named before.
    return node.Add<CustomUIButton>(Identifier{"Main", node.Object().Name});
}

Button& AddButton(Node node, const std::string& key, ButtonKind kind, std::string icon)
{
    const ButtonLook look = LookOf(kind);
    // The proportions follow the height, which counts as at least 56 even if the node's size delta
    // is zero. At 64 the corner radius is 17.28 and the letters are 23.68 high. An icon of 32
    // starts at 17.92 and ends at 49.92, and the label begins at 54.4.
    const float height = std::max(node.Frame().SizeDelta().y, TouchSize);
    AddButtonFace(node, look, height * 0.27f);

    Insets room{16, 4};
    if (!icon.empty())
    {
        AddIcon(node.Child("Icon").Size(height * 0.5f).At(Anchor::Left, height * 0.28f), std::move(icon), look.Ink);
        room.Left = height * 0.85f;
    }
    AddLabel(node.Child("Label").Fill(room), key, Heading.Sized(height * 0.37f).Inked(look.Ink));
    return MakeButton(node);
}

Button& AddIconButton(Node node, std::string icon, ButtonKind kind)
{
    const ButtonLook look = LookOf(kind);
    node.Box({look.Top, look.Bottom, Round, look.Edge, 2, look.Lip, 0, {0, -4}});
    AddIcon(node.Child("Icon").Span(Vector2(0.23f), Vector2(0.77f)), std::move(icon), look.Ink);
    return MakeButton(node);
}

Text& LabelOf(Button& button)
{
    // The button must have a child "Label", as AddButton makes; AddIconButton makes none.
    return Node(*button.GetObject().FindChild("Label")).Get<Text>();
}

void OnClick(Button& button, std::function<void()> action)
{
    button.OnClick.Subscribe(std::move(action)).Detach();
}

void SendOnClick(Button& button, Identifier signal)
{
    // The signal is copied into the action, but the world is held by reference and its Signals
    // system is looked up at each click.
    OnClick(button, [&world = button.GetWorld(), signal] { world.GetSystem<Signals>().Send(signal); });
}

ProgressBar& AddProgressBar(Node node, const BoxStyle& fill, Identifier id)
{
    node.Box(Groove).Untouchable();
    return node.Add<ProgressBar>(node.Child("Fill").Fill(3).Box(fill).Get<UI::Panel>(), std::move(id));
}

Slider& AddSlider(Node node)
{
    // The side inset of 18 is half the knob's 36, so a knob centred on either end of the track
    // stays within the node.
    const Node track = node.Child("Track").Fill({18, 0}).Height(16).Box(Groove);
    auto& slider = node.Add<Slider>();
    slider.Fill = track.Child("Fill").Fill(2).Box(AmberFill).Get<UI::Panel>();
    slider.Knob = track.Child("Knob").Size(36).Box(Knob).Frame();
    return slider;
}

Toggle& AddToggle(Node node)
{
    const Node pill = node.Child("Switch").Size(80, 42).At(Anchor::Right).Box(Groove);
    auto& toggle = node.Add<CustomUIToggle>();
    toggle.Mark = pill.Child("Lit").Fill(2).Box(GreenFill).Get<UI::Panel>();
    // The travel is inset by 21, half the switch's height of 42. A knob of 34 centred at its end
    // therefore keeps a margin of 4 to the switch's edge.
    toggle.Knob = pill.Child("Travel").Fill({21, 0}).Child("Knob").Size(34).Box(Knob).Frame();
    return toggle;
}

Dropdown& AddDropdown(Node node)
{
    BoxStyle face = Parchment;
    face.Radius = 14;
    face.ShadowBlur = 5;
    face.ShadowOffset = {0, -2};
    const TextStyle letters = Heading.Sized(19).Inked(Soot).Aligned(Anchor::Left);
    Text& caption = AddLabel(node.Box(face).Child("Caption").Fill({20, 0, 48, 0}), "", letters);
    // With its pivot in the centre, the arrow covers 16 to 38 units from the right edge, inside
    // the 48 that the caption leaves free.
    const Node arrow = node.Child("Arrow").Size(22).At(Anchor::Right, -27).Pivot(Anchor::Center);
    AddIcon(arrow, "ui_down", Umber);

    auto& dropdown =
        node.Add<Dropdown>(caption, DropdownStyle{face, {.Fill = Amber.WithAlpha(0.7f), .Radius = 10}, letters});
    // The node is captured by value, because lists are created long after this function has
    // returned.
    const auto turnArrow = [arrow](GameObject& list) {
        list.AddComponent<FixDropdownSortingLayerWithArrow>(arrow.Object());
    };
    dropdown.OnListCreated.Subscribe(turnArrow).Detach();
    return dropdown;
}

Stepper& AddStepper(Node node, float min, float max)
{
    node.Row();
    Button& minus = AddIconButton(node.Child("Minus").Size(TouchSize), "ui_minus");
    Text& number = AddLabel(node.Child("Number").Height(TouchSize).Flex(), "", Heading.Sized(28));
    Button& plus = AddIconButton(node.Child("Plus").Size(TouchSize), "ui_plus");
    return node.Add<Stepper>(minus, plus, number, Stepper::Range{min, max});
}

void AddSpinner(Node node)
{
    constexpr int Dots = 8;
    const Node wheel = node.Child("Wheel").Fill().Untouchable().With<Spinner>();
    for (int dot = 0; dot < Dots; ++dot)
    {
        // The cast keeps this from being an integer division, which would give 0 for each dot. Dot
        // 0 has radius 0.115 and full colour, dot 4 has 0.085 and half, and dot 7 has 0.0625 and
        // an eighth. The largest dot reaches 0.38 + 0.115 = 0.495 from the centre, just inside the
        // wheel.
        const float share = static_cast<float>(dot) / Dots;
        const float angle = share * glm::two_pi<float>();
        const Vector2 center = 0.5f + 0.38f * Vector2(std::cos(angle), std::sin(angle));
        const float radius = 0.115f - 0.06f * share;
        wheel.Child("Dot")
            .Span(center - radius, center + radius)
            .Box({.Fill = Amber.WithAlpha(1 - share), .Radius = Round});
    }
}

Text& AddEmptyState(Node node, std::string icon, const std::string& key)
{
    node.Column({.Spacing = 8, .Padding = {24, 0}, .Stretch = true});
    AddIcon(node.Child("Icon").Height(52), std::move(icon), Gold.WithAlpha(0.7f));
    return AddLabel(node.Child("Message").Height(52), key, Body.Inked(Sage));
}

} // namespace Brackenvow::Theme
