/*
 * Furnishes nodes with the pieces that several menu screens share. The health bar, the stars and
 * the picture card read the node's SizeDelta while they are built, so the caller must set the size
 * first; a later change does not rerun these sums. What a caller has to change afterwards comes
 * back as a return value or as a field.
 */
#include "game/scenes/menu/MenuWidgets.h"
#include "engine/ui/views/TutorialHighlight.h"

namespace Brackenvow
{

using namespace UI;

void AddWordmark(Node node, float size)
{
    // Outline, shadow, gaps and ferns all follow `size`: at 100 the outline is 7 wide, the gap 10
    // and the name's node 140 high.
    TextStyle letters = Theme::Banner.Sized(size).Inked(Color::Hex(0xffd873));
    letters.Weight = 0.035f;
    letters.OutlineWidth = size * 0.07f;
    letters.Outline = Color::Hex(0x17301f);
    letters.Shadow = Theme::Night.WithAlpha(0.7f);
    letters.ShadowOffset = {0, -size * 0.07f};

    node.Row({.Spacing = size * 0.1f});
    // A facing of -1 mirrors the fern, so the pair is symmetrical about the name. The dark copy is
    // added before the leaf and sits 5 percent of the size lower, which makes it a shadow.
    const auto addFern = [&](float facing) {
        const Node fern = node.Child("Fern").Size(size);
        fern.Object().GetTransform().SetLocalScale({facing, 1, 1});
        Theme::AddIcon(fern.Child("Shadow").Fill().Move(0, -size * 0.05f), "ui_fern", letters.Outline);
        Theme::AddIcon(fern.Child("Leaf").Fill(), "ui_fern", Theme::Good);
    };
    addFern(-1);
    node.Child("Name").Height(size * 1.4f).Label("Brackenvow", letters).FitWidth();
    addFern(1);
}

HealthDisplay AddHealthBar(Node node)
{
    node.Box(Theme::Groove).Untouchable();
    // The green fill is inset by 2.5, so the groove shows around it. The letters take 62 percent
    // of the node's height: 18.6 for a bar 30 high.
    return {
        node.Child("Fill").Fill(2.5f).Box(Theme::GreenFill).Get<Panel>(),
        Theme::AddLabel(node.Child("Amount").Fill({6, 0}), "", Theme::Badge.Sized(node.Frame().SizeDelta().y * 0.62f))};
}

ObjectList AddStars(Node node)
{
    node.Row({.Spacing = 2});
    ObjectList stars;
    for (int count = 0; count < 3; ++count)
    {
        // Each place is a square with the node's height as its side. The faint star on it stays
        // visible, and the full one is a hidden child that covers it when activated.
        const Node place = node.Child("Place").Size(node.Frame().SizeDelta().y);
        Theme::AddIcon(place, "ui_star", Theme::Umber.WithAlpha(0.3f));
        // The list runs in the row's order, so activating its first two entries shows two of three
        // stars.
        stars.push_back(Theme::AddIcon(place.Child("Star").Fill().Active(false), "star_full").GetObject());
    }
    return stars;
}

LoadStatus::LoadStatus(Node node)
{
    const Node loader = node.Child("Loading").Size(76).Box(Theme::Pill).Untouchable().Active(false);
    Theme::AddSpinner(loader.Child("Spinner").Fill(10));

    const Node failure = node.Child("Failure").Size(330, 160).Box(Theme::Panel).Active(false);
    Theme::AddLabel(failure.Child("Message").Dock(Edge::Top, 60, {20, 12}), "ID_LOAD_FAILED", Theme::Body);
    // Retry is left without a handler here: each caller connects its own way of loading again, as
    // AddCreatureList does with Reload.
    Retry = Theme::AddButton(failure.Child("Retry").Size(220, 56).At(Anchor::Bottom, 0, 22), "ID_RETRY_TEXT",
                             Theme::ButtonKind::Secondary, "ui_refresh");
    // The tutorial cannot go on until the player has tried again.
    failure.Add<TutorialHighlight>().SetEnabled(true);
    Parts = {loader.Object(), failure.Object()};
}

namespace
{

constexpr float CardMargin = 12;

// Takes the margin off both sides and three quarters of the rest: a card 324 wide gets a picture
// 300 by 225.
float PictureHeight(Node card)
{
    return (card.Frame().SizeDelta().x - 2 * CardMargin) * 0.75f;
}

} // namespace

// Picture is built on Frame, so Frame must stay declared before it. The body keeps clear of the
// picture's height and the margins above and below it, which is 249 for a card 324 wide.
PictureCard::PictureCard(Node node, std::string picture)
    : Frame(node.Box(Theme::Parchment).Child("Picture").Dock(Edge::Top, PictureHeight(node), CardMargin)),
      Picture(Theme::AddIcon(Frame, std::move(picture))),
      Body(node.Child("Body").Fill({18, 16, 18, PictureHeight(node) + 2 * CardMargin}))
{
    // The picture and its border share one radius, so that the corners of the image do not stick
    // out past the edge.
    Picture.Radius = 11;
    Frame.Box({.Radius = 11, .Edge = Theme::Umber, .EdgeWidth = 2});
}

} // namespace Brackenvow
