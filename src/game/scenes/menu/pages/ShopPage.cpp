/*
 * Builds the shop page: a shelf with a fixed number of cards, a panel for an empty shelf and a
 * load status with a retry button. The cards and the panel start hidden and without product data;
 * ShopView gets handles to them. Handlers are attached after the view or item they call has been
 * created, since they capture it by reference.
 */
#include "game/menus/shop/ShopView.h"
#include "game/scenes/menu/MenuLayout.h"
#include "game/scenes/menu/MenuWidgets.h"
#include "game/scenes/menu/pages/MenuPages.h"
#include "game/scenes/menu/popups/MenuPopups.h"
#include "game/scenes/theme/Widgets.h"

namespace Brackenvow
{

using namespace UI;

namespace
{

// The shelf is sized for this number: four cards of 288 and three gaps of 24 take 1224 of its 1232
// units. A fifth card would need 1536, so raise both together.
constexpr int ShelfPlaces = 4;

ShopItemView& AddShopItem(Node card)
{
    card.Size(288, 440).Box(Theme::Parchment).Active(false);
    const Node niche = card.Child("Niche").Dock(Edge::Top, 220, 12);
    niche.Box({Color::Hex(0x3f7558), Color::Hex(0x16301f), 11, Theme::Umber, 2});
    const Color glow = Theme::Gold.WithAlpha(0.22f);
    niche.Child("Glow").Size(110).Box(
        {.Fill = glow, .Radius = Theme::Round, .Shadow = glow, .ShadowBlur = 40, .ShadowOffset = {0, 0}});

    ShopItemView::Parts parts{.Icon = Theme::AddIcon(niche.Child("Icon").Size(184), "")};
    parts.Name = Theme::AddLabel(card.Child("Name").Dock(Edge::Top, 40, {16, 246}), "",
                                 Theme::Title.Sized(25).Inked(Theme::Soot));
    parts.Text =
        Theme::AddLabel(card.Child("Text").Dock(Edge::Top, 54, {18, 286}), "", Theme::Body.Inked(Theme::Umber));

    const Node buy = card.Child("Buy").Size(220, 64).At(Anchor::Bottom, 0, 26);
    Button& button = Theme::AddButton(buy, "");
    parts.Button = button;
    const Node price = buy.Child("Price").Fill();
    parts.CurrencyText = Theme::AddAmount(price, "", Theme::Heading.Sized(26));
    // The card was switched off above, so the search has to include inactive objects. It also has
    // to follow AddAmount, which puts the image under this node.
    parts.CurrencyIcon = price.Object().GetComponentInChildren<UI::Image>(Inactive::Include);

    auto& item = card.Add<ShopItemView>(std::move(parts));
    // The button is made before the item because the item's parts need it, so the click can be
    // wired no earlier than here.
    Theme::OnClick(button, [&item] { item.Click(); });
    return item;
}

} // namespace

void AddShopPage(MenuLayout& menu)
{
    using namespace UiIds::Views;
    const Node page = menu.AddPage({Shop, CameraLocation::Shop, "ID_SHOP_TITLE", To(MainMenu)});
    menu.OpenOnClick(menu.AddShortcut("Shop", "ui_shop", "ID_SHOP_TITLE"), Shop);

    ShopView::Parts parts{.BuyPopupLink = BuyPopupLink};
    const Node shelf = page.Child("Shelf").Size(1232, 460).Move(0, -30).Row({.Spacing = 24});
    for (int place = 1; place <= ShelfPlaces; ++place)
        parts.ShopItems.push_back(AddShopItem(shelf.Child("Product " + std::to_string(place))));

    const Node empty = page.Child("Empty").Size(460, 190).Box(Theme::Panel).Active(false);
    Theme::AddEmptyState(empty, "ui_shop", "ID_SHOP_EMPTY");
    parts.EmptyShelf = empty.Object();
    const LoadStatus status(page);
    // The LoadStatus object itself ends with this function; the view keeps its parts.
    parts.Status = status.Parts;

    auto& view = page.Add<ShopView>(std::move(parts));
    // Retry calls LoadProducts on the view. Nothing in this function starts the first load.
    Theme::OnClick(*status.Retry, [&view] { view.LoadProducts(); });
}

} // namespace Brackenvow
