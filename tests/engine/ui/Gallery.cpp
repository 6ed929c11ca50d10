/*
 * Builds one scene that shows the UI widgets in front of a small 3D stage, for tests to look at
 * and operate. BuildGallery sets up the stage, registers the dialog, then fills a full-screen view
 * with a settings panel, a panel of pictures, a strip of cards and two buttons. Helpers take a
 * Node, style it, add children and attach the control that drives them. Object names double as the
 * keys by which the tests find things, and sizes, colours and start values are relied on there
 * too, so a change here can need one in the tests.
 */
#include "ui/Gallery.h"

#include "StageTest.h"
#include "engine/animation/Animator.h"
#include "engine/platform/PerformanceOverlay.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/ui/Node.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/ProgressBar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Stepper.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/views/Popups.h"
#include "engine/ui/views/Tag.h"
#include "engine/ui/views/TutorialHighlight.h"
#include "engine/ui/views/View.h"

#include <fstream>

namespace Brackenvow::Testing
{

using namespace UI;

namespace
{

constexpr Color Gold = Color::Hex(0xd9b25f);
constexpr Color Cream = Color::Hex(0xf6ecd2);
constexpr Color Soot = Color::Hex(0x33240f);
constexpr Color Shade = Color::Black.WithAlpha(0.5f);

// Unnamed values stand for fill, bottom fill, radius, edge, edge width, shadow, shadow blur and
// shadow offset. Canvas Y points up, so an offset of -6 drops the shadow below the box.
const BoxStyle Slate{Color::Hex(0x1d3329), Color::Hex(0x0d1a15), 20, Gold, 2, Shade, 16, {0, -6}};
const BoxStyle Amber{Color::Hex(0xffcb52), Color::Hex(0xee9420), 16, Color::Hex(0xffe6a1), 2, Color::Hex(0x8a4c0c), 0};
const BoxStyle Parchment{Cream, Color::Hex(0xdcc696), 12, Color::Hex(0x9c7c3c), 2, Shade, 6, {0, -2}};
const BoxStyle Groove{.Fill = Shade, .Radius = BoxStyle::Round, .Edge = Gold.WithAlpha(0.35f), .EdgeWidth = 1.5f};
const BoxStyle Moss{Color::Hex(0x9be05d), Color::Hex(0x4c9e38), BoxStyle::Round};
const BoxStyle Knob{
    .Fill = Cream, .Radius = BoxStyle::Round, .Shadow = Shade, .ShadowBlur = 4, .ShadowOffset = {0, -2}};

const TextStyle Title{.Face = Font::Title, .Size = 26, .Ink = Cream, .Weight = 0.02f};
const TextStyle Body{.Size = 18, .Ink = Cream, .Align = Anchor::Left};
const TextStyle Outlined{
    .Face = Font::Title, .Size = 40, .Weight = 0.025f, .OutlineWidth = 4, .Outline = Soot, .Shadow = Shade};

// An octagon with a yellow facet near its top, so a picture drawn upside down can be told apart.
// The tests compare pixels with its blue. Borders of 40 take in the corners, which are cut at 36,
// so slicing stretches only the straight sides.
SpritePtr Gem(SliceBorders borders = {})
{
    return Sprite::FromImage(Brackenvow::Image::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="128"
        height="128"><path d="M36 4H92L124 36V92L92 124H36L4 92V36Z" fill="#2f7fe0" stroke="#bfe0ff" stroke-width="6"/>
        <path d="M38 16H90L104 30H24Z" fill="#ffd75e"/></svg>)"),
                             borders, 200);
}

Button& AddButton(Node node, std::string caption)
{
    node.Box(Amber).Child("Label").Fill({12, 4}).Label(std::move(caption), Title.Inked(Soot));
    // The object's name becomes part of the button's identifier, so the node needs its final name
    // before it comes here.
    return node.Add<Button>(Identifier{"Gallery", node.Object().Name});
}

/// Gives the room beside the caption.
Node AddSetting(Node panel, const std::string& name)
{
    // The row gets the suffix and the returned node the plain name, so a search for "Music" finds
    // the control itself. In a panel 400 wide with padding 24, the control gets 400 - 48 - 110 -
    // 12 = 230.
    const Node row = panel.Child(name + " Row").Height(56).Row({.Spacing = 12});
    row.Child("Caption").Size(110, 56).Label(name, Body);
    return row.Child(name).Height(56).Flex();
}

void AddControls(Node panel)
{
    panel.Box(Slate).Column({.Spacing = 8, .Padding = 24, .Stretch = true, .Fit = true});
    panel.Child("Heading").Height(40).Label("Настройки · Réglages", Title);

    const Node music = AddSetting(panel, "Music");
    // The inset of 16 is half the knob's 32, so a knob centred on either end of the track stays
    // within the control.
    const Node track = music.Child("Track").Fill({16, 0}).Height(14).Box(Groove);
    auto& slider = music.Add<Slider>();
    slider.Fill = track.Child("Fill").Fill().Box(Moss).Get<Panel>();
    slider.Knob = track.Child("Knob").Size(32).Box(Knob).Frame();
    slider.SetValue(0.6f);

    const Node vibration = AddSetting(panel, "Vibration");
    const Node pill = vibration.Child("Pill").Size(76, 40).At(Anchor::Right).Box(Groove);
    auto& toggle = vibration.Add<Toggle>();
    toggle.Mark = pill.Child("Lit").Fill().Box(Moss).Get<Panel>();
    // The knob travels in a lane inset by 20 on a pill 76 wide, so its centre moves over 36. At
    // either end 20 - 16 = 4 remain between knob and rim.
    toggle.Knob = pill.Child("Travel").Fill({20, 0}).Child("Knob").Size(32).Box(Knob).Frame();
    toggle.SetIsOnWithoutNotify(true, false);

    const Node language = AddSetting(panel, "Language").Box(Parchment);
    // The label starts empty because the dropdown writes the chosen option into it.
    Text& caption = language.Child("Caption").Fill({20, 0}).Label("", Body.Inked(Soot)).Get<Text>();
    // Options count from 0, so "Tiếng Việt" is number 5.
    language.Add<Dropdown>(caption, DropdownStyle{Parchment, {.Fill = Gold, .Radius = 8}, Body.Inked(Soot), 56, 3})
        .SetOptions({"English", "Deutsch", "Español", "Русский", "Türkçe", "Tiếng Việt"});

    const Node amount = AddSetting(panel, "Amount").Row();
    Button& minus = AddButton(amount.Child("Minus").Size(56), "−");
    // The number is made before the call below creates "Plus", which keeps the row in the order
    // minus, number, plus.
    Text& number = amount.Child("Number").Flex().Label("", Title).Get<Text>();
    amount.Add<Stepper>(minus, AddButton(amount.Child("Plus").Size(56), "+"), number, Stepper::Range{1, 3});

    const Node bar = AddSetting(panel, "Progress").Child("Bar").Fill().Height(22).Box(Groove);
    // The fill is inset by 3 so that the rim of the groove stays visible around it.
    bar.Add<ProgressBar>(bar.Child("Fill").Fill(3).Box(Moss).Get<Panel>()).SetProgress(0.35f);
}

void AddPictures(Node panel)
{
    const SpritePtr gem = Gem();
    panel.Box(Slate).Column({.Spacing = 14, .Padding = 20, .Stretch = true, .Fit = true});
    const Node grid = panel.Child("Pictures").Cells({.Cell = {64, 64}, .Spacing = {12, 12}, .Fit = true});
    grid.Child("Plain").Picture(gem);
    grid.Child("Grey").Picture(gem).Get<UI::Image>().Grayscale = 1;
    auto& dial = grid.Child("Dial").Picture(gem).Get<UI::Image>();
    dial.Fill = FillMethod::Radial;
    // Two thirds leaves an empty sector, and the tests sample one point on each side of its
    // border.
    dial.FillAmount = 2.0f / 3;
    grid.Child("Round").Picture(gem).Get<UI::Image>().Radius = BoxStyle::Round;
    panel.Child("Sliced").Height(64).Picture(Gem({40, 40, 40, 40})).Label("Sliced", Title);
    panel.Child("Tags")
        .Label("Deals <color=#ff8a5c>12 fire damage</color> to two foes and heals the caster for "
               "<color=#9be05d>+4</color>.",
               Body)
        .FitHeight();
    // Only 350 - 2 * 20 = 310 units are free here, and the text may not wrap, so its size has to
    // give way.
    panel.Child("Shrunk").Height(24).Label("A line that must shrink to fit in its box", Body.Sized(24).OneLine());
}

void AddCards(Node strip)
{
    const SpritePtr gem = Gem();
    // Scroll puts the scroll view on the strip and returns the content node that the cards go
    // into. They take 16 * 120 + 15 * 14 + 2 * 10 = 2150 units, more than the strip shows, so
    // there is something to scroll.
    const Node cards = strip.Scroll(Orientation::Horizontal).Row({.Spacing = 14, .Padding = 10, .Fit = true});
    for (int i = 1; i <= 16; ++i)
    {
        const std::string name = "Card " + std::to_string(i);
        const Node card = cards.Child(name).Size(120, 150).Box(Parchment).With<Button>();
        card.Child("Icon").Size(72).At(Anchor::Top, 0, -16).Picture(gem);
        card.Child("Name").Dock(Edge::Bottom, 40, 8).Label(name, Title.Sized(20).Inked(Soot));
    }
}

void BuildDialog(GameObject& root)
{
    Popup& popup = Node(root).AsPopup();
    popup.HidesOnBackdropTap = true;
    const Node box = Node(root).Child("Box").Size(480, 260).Box(Slate);
    box.Child("Heading").Dock(Edge::Top, 100, 24).Label("Victory!", Outlined.Inked(Gold).Sized(64));
    Button& close = AddButton(box.Child("Close").Size(220, 64).At(Anchor::Bottom, 0, 32), "Continue");
    // The button sits inside the popup's own object, so the captured reference is good for as long
    // as the button can be clicked. Detach keeps the subscription alive after the value returned
    // by Subscribe is gone.
    close.OnClick.Subscribe([&popup] { popup.Hide(); }).Detach();
}

/// A skinned, swaying, outlined post in a fountain of sparks.
void AddActor(Scene& scene)
{
    // The folder and the catalogue last only until this function returns, so everything must be
    // loaded and instantiated before then.
    const TemporaryDirectory folder;
    const auto write = [&folder](const std::filesystem::path& file, std::string_view bytes) {
        std::filesystem::create_directories(folder.Path() / file.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the bytes are on
        // disk before the catalogue reads them.
        std::ofstream(folder.Path() / file, std::ios::binary) << bytes;
    };
    write("models/post.glb", PostModel());
    write("animators/sway.json", R"({"Clips": "post", "Entry": "Sway",
        "States": [{"Name": "Sway", "Clip": "Lean", "Loop": true, "Speed": 0.5}]})");
    write("effects/sparks.json",
          R"({"Emitters": [{"Sprite": "Disc", "Loop": true, "Rate": 80, "Spread": 30, "Gravity": 4,
        "Speed": [3, 4], "Size": [0.06, 0.14], "Additive": 0, "Colors": ["#ff8a1e", "#e0301e00"]}]})");

    const AssetCatalogue content(folder.Path());
    GameObject& post = scene.Instantiate(*content.Require<Template>("post"));
    post.AddComponent<Animator>(content.Require<AnimatorController>("sway"));
    post.AddComponent<Outline>().Tint = Color::Hex(0x2fd0a0);
    // Instantiated on the post rather than in the scene, the sparks belong to it.
    post.Instantiate(*content.Require<Template>("sparks"));
}

void BuildStage(Scene& scene)
{
    AddActor(scene);
    Transform& eye = scene.CreateObject("Camera").AddComponent<Camera>().GetTransform();
    // The camera and the bar below both stand at x = 0, which puts the bar at the horizontal
    // centre on a screen of any width.
    eye.SetPosition({0, 1.4f, -7});
    eye.LookAt({0, 0.8f, 0});

    const Node bar = Node(scene.CreateObject("World Bar")).AsWorldCanvas(140, 20).Box(Groove);
    bar.Object().GetTransform().SetPosition({0, 2.2f, 0});
    bar.Child("Fill").Fill(2).Box(Moss).Get<Panel>().FillAmount = 0.7f;
    bar.Child("Damage").Size(140, 44).At(Anchor::Bottom, 0, 24).Label("-15", Outlined.Inked(Color::Hex(0xff6a55)));
}

} // namespace

void BuildGallery(Scene& scene)
{
    BuildStage(scene);
    scene.Instantiate(PerformanceOverlay::MakeTemplate());
    auto& popups = scene.GetWorld().GetSystem<Popups>();
    // Registered by name first, since "Play" creates the dialog through that name. BuildDialog
    // runs anew for each popup created.
    popups.Register({"Dialog", BuildDialog});

    const Node view = Node::Screen(scene, "Gallery").Child("View").Fill();
    view.Add<View>(Identifier{"Gallery", "View"}, ContainerOptions{.StartsVisible = true});
    AddControls(view.Child("Controls").Width(400).At(Anchor::TopLeft, 24, -24));
    AddPictures(view.Child("Samples").Width(350).At(Anchor::TopRight, -24, -24));
    AddCards(view.Child("Cards").Dock(Edge::Bottom, 170, {24, 32}));

    // The highlight sits on the same object as the button, so enabling it lifts "Play" itself
    // above the tutorial fade.
    const Node play = view.Child("Play").Size(200, 68).At(Anchor::BottomRight, -24, 230).With<TutorialHighlight>();
    AddButton(play, "Play").OnClick.Subscribe([&popups] { popups.Create("Dialog")->Show(); }).Detach();
    // The offset is the margin of 24, the 200 of "Play" and a gap of 20, which places this button
    // just left of it.
    AddButton(view.Child("Blocked").Size(130, 68).At(Anchor::BottomRight, -244, 230), "Ranked").Interactable = false;

    // The fade starts inactive because it would otherwise block the whole gallery; a test finds it
    // by name and switches it on.
    Node::Screen(scene, "Tutorial", Order::Tutorial).Child("Fade").Fill().With<TutorialFade>().Active(false);
}

} // namespace Brackenvow::Testing
