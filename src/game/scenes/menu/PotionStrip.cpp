/*
 * Builds a horizontally scrolling strip of potion cards with its loading status. The strip's
 * container receives the scrolled node and a recipe for one card, so cards can be made later, when
 * the potions are known. Each card gathers its labels, icon and buttons into a parts struct, hands
 * that to its component, and sends its clicks there.
 */
#include "game/menus/potions/PotionsContainer.h"
#include "game/scenes/menu/MenuWidgets.h"
#include "game/scenes/menu/popups/MenuPopups.h"

namespace Brackenvow
{

using namespace UI;

namespace
{

void BuildPotionCard(GameObject& root)
{
    const Node card = Node(root).Size(112, 176).Box(Theme::Well);
    PotionCardUI::Parts parts{.BuyPopupLink = BuyPopupLink};
    parts.Icon = Theme::AddIcon(card.Child("Icon").Size(66).At(Anchor::Top, 0, -6), "");
    const Node amount = card.Child("Amount").Size(34, 28).At(Anchor::TopRight, -4, -4).Box(Theme::Pill);
    parts.AmountLabel = Theme::AddLabel(amount.Child("Number").Fill({4, 0}), "", Theme::Heading.Sized(16));
    parts.DescriptionLabel =
        Theme::AddLabel(card.Child("Description").Dock(Edge::Top, 38, {5, 72}), "", Theme::Small.Sized(14));

    // Both buttons dock to the same 56-high place at the bottom of the card, so they overlap while
    // both are active. Their objects go into the parts so that the component can reach each of
    // them.
    const auto addButton = [card](std::string name, const std::string& key) -> Button& {
        Button& button = Theme::AddButton(card.Child(std::move(name)).Dock(Edge::Bottom, 56, {4, 8}), key);
        Node(Theme::LabelOf(button).GetObject()).Fill({8, 4}).Get<Text>().SetStyle(Theme::Heading.Sized(18));
        return button;
    };
    Button& use = addButton("Use", "ID_POTION_USE");
    Button& buy = addButton("Buy", "ID_BUY_TEXT");
    parts.UseButton = use.GetObject();
    parts.BuyButton = buy.GetObject();

    // The parts are moved away here, so they must be complete by now. The click handlers need the
    // finished component and therefore come after it.
    auto& potion = card.Add<PotionCardUI>(std::move(parts));
    Theme::OnClick(use, [&potion] { potion.Click(); });
    Theme::OnClick(buy, [&potion] { potion.Buy(); });
}

} // namespace

PotionsContainer& AddPotionStrip(Node node)
{
    const Node cards = node.Child("Cards").Fill().Scroll(Orientation::Horizontal);
    cards.Row({.Spacing = 6, .Padding = {10, 0}, .Fit = true});

    const LoadStatus status(node);
    auto& strip =
        node.Add<PotionsContainer>(PotionsContainer::Parts{cards.Object(), {"Potion", BuildPotionCard}, status.Parts});
    // A retry only raises the strip's own update request; whoever listens to that event does the
    // loading.
    Theme::OnClick(*status.Retry, [&strip] { strip.OnRequestUpdate.Raise(); });
    return strip;
}

} // namespace Brackenvow
