/*
 * Builds a list of creature cards together with its empty notice and its load status.
 * AddCreatureList lays out the places, wraps BuildCreatureCard in a template and hands everything
 * to a CreaturesCardsContainer on the same node. The direction decides both the layout and the
 * width of a card.
 */
#include "game/menus/creatures/CreaturesCardsContainer.h"
#include "game/scenes/menu/MenuWidgets.h"

namespace Brackenvow
{

using namespace UI;

namespace
{

/// Everything on it is in proportion to its width.
void BuildCreatureCard(GameObject& root, float width)
{
    // Sizes are written for a card 140 wide. In the row, 134 wide, a unit is about 0.96 and the
    // portrait about 111; in the grid, 176 wide, they are about 1.26 and 146.
    const float unit = width / 140;
    const Node card = Node(root).Size(width, width * 1.25f);
    CreatureCardUI::Parts parts;

    parts.FrameBackground = Theme::AddIcon(card.Child("Background").Fill(), "");
    parts.Icon = Theme::AddIcon(card.Child("Portrait").Size(116 * unit).At(Anchor::Top, 0, -8 * unit), "");
    const Node plate = card.Child("Plate").Dock(Edge::Bottom, 62 * unit, 5 * unit);
    plate.Box({Theme::Night.WithAlpha(0.82f), Theme::Night.WithAlpha(0.95f), 5 * unit});
    parts.Frame = Theme::AddIcon(card.Child("Frame").Fill(), "");

    parts.TypeLabel = Theme::AddLabel(plate.Child("Type").Dock(Edge::Top, 20 * unit, {6, 2 * unit}), "",
                                      Theme::Heading.Sized(15 * unit));
    const Node details = plate.Child("Details").Dock(Edge::Top, 15 * unit, {8 * unit, 20 * unit});
    const TextStyle fine = Theme::Small.Sized(12 * unit).OneLine();
    // Rarity ends at 52 percent of the width and the name starts at 54, so the left-aligned and
    // the right-aligned text keep a gap.
    parts.RarityLabel = Theme::AddLabel(details.Child("Rarity").Span({0, 0}, {0.52f, 1}), "",
                                        fine.Inked(Theme::Gold).Aligned(Anchor::Left));
    parts.NameLabel = Theme::AddLabel(details.Child("Name").Span({0.54f, 0}, {1, 1}), "", fine.Aligned(Anchor::Right));
    // The bar needs its height first, because AddHealthBar derives the size of its letters from
    // it.
    parts.Health = AddHealthBar(plate.Child("Health").Dock(Edge::Bottom, 20 * unit, {6 * unit, 6 * unit}));

    const Node level = card.Child("Level").Size(34 * unit).At(Anchor::TopLeft, 2 * unit, -2 * unit).Box(Theme::Pill);
    parts.LevelLabel = Theme::AddLabel(level.Child("Number").Fill(3), "", Theme::Heading.Sized(17 * unit));

    // The negative inset makes the highlight reach 3 past the card on each side. The tick is its
    // child, so both appear with one switch.
    const Node highlight = card.Child("Highlight").Fill(-3).Active(false);
    highlight.Box({.Radius = 14 * unit, .Edge = Theme::Good, .EdgeWidth = 5});
    const Node tick = highlight.Child("Tick").Size(36 * unit).At(Anchor::TopRight, -2, -2).Box(Theme::GreenFill);
    Theme::AddIcon(tick.Child("Icon").Fill(8 * unit), "ui_check", Theme::Night);
    parts.Highlight = highlight.Object();

    // `parts` is moved away here, so every part has to be set above this line.
    card.With<Button>().Add<CreatureCardUI>(std::move(parts));
}

} // namespace

CreaturesCardsContainer& AddCreatureList(Node node, Orientation direction)
{
    // A card is 134 by 167.5 in the row and 176 by 220 in the grid. The grid's cell repeats the
    // 1.25 ratio of BuildCreatureCard, so the two must change together.
    const float width = direction == Orientation::Horizontal ? 134 : 176;
    const Node cards = node.Child("Cards").Fill().Scroll(direction);
    if (direction == Orientation::Horizontal)
        cards.Row({.Spacing = 11, .Padding = {10, 0}, .Fit = true});
    else
        cards.Cells({.Cell = {width, width * 1.25f},
                     .Spacing = {18, 18},
                     .Padding = 18,
                     .Align = Anchor::TopLeft,
                     .Fit = true});

    const Node empty = node.Child("Empty").Fill().Active(false);
    Theme::AddEmptyState(empty, "ui_paw", "ID_CREATURES_EMPTY");

    const LoadStatus status(node);
    // The width is captured by value, because the template goes to the container and can be used
    // after this function has returned.
    const Template card{"Card", [width](GameObject& root) { BuildCreatureCard(root, width); }};
    auto& list = node.Add<CreaturesCardsContainer>(
        CreaturesCardsContainer::Parts{cards.Object(), card, empty.Object(), status.Parts});
    // The captured reference holds because the button sits below the node that carries the list.
    Theme::OnClick(*status.Retry, [&list] { list.Reload(); });
    return list;
}

} // namespace Brackenvow
