/*
 * Furnishes the popup for buying an item: icon and owned count on the left, description, quantity
 * stepper and price on the right, and the buy button below. The widgets are gathered in
 * BuyPopup::Parts and moved into the component, and then the stepper and the button are wired to
 * it. Names, icons and prices are left blank here.
 */
#include "engine/ui/controls/Stepper.h"
#include "engine/ui/controls/TapCatcher.h"
#include "game/menus/potions/BuyPopup.h"
#include "game/scenes/menu/popups/MenuPopups.h"
#include "game/scenes/theme/PopupFrame.h"

namespace Brackenvow
{

using namespace UI;

void BuildBuyPopup(GameObject& root)
{
    const Theme::PopupFrame frame(root, {.Size = {620, 400}});
    BuyPopup::Parts parts{.TitleNameText = frame.TitleText};

    const Node shelf = frame.Content.Child("Shelf").Dock(Edge::Left, 200, {0, 6}).Box(Theme::Well);
    parts.Icon = Theme::AddIcon(shelf.Child("Icon").Fill({20, 50, 20, 16}), "");
    const Node owned = shelf.Child("Owned").Dock(Edge::Bottom, 30, 12).Row({.Spacing = 8});
    Theme::AddLabel(owned.Child("Caption").Height(30), "ID_BUY_OWNED", Theme::Small.Sized(18).OneLine()).FitWidth =
        true;
    // The ellipsis stands in for the owned count until a real number is set.
    parts.AmountHasText = owned.Child("Count").Height(30).Label("…", Theme::Heading.Sized(20)).FitWidth().Get<Text>();

    const Node order = frame.Content.Child("Order").Fill({224, 6, 0, 6}).Column({.Spacing = 14});
    parts.Text = Theme::AddLabel(order.Child("Description").Size(320, 76), "", Theme::Body.Sized(22));
    // The stepper runs from 1 to 99, so an order for nothing cannot be chosen with it.
    Stepper& quantity = Theme::AddStepper(order.Child("Quantity").Size(230, 56), 1, 99);
    const Node price = order.Child("Price").Size(230, 52).Box(Theme::Well);
    parts.CurrencyText = Theme::AddAmount(price, "", Theme::Heading.Sized(26));
    parts.CurrencyIcon = price.Object().GetComponentInChildren<UI::Image>(Inactive::Include);

    Button& buy = frame.AddButton("Buy", "ID_BUY_TEXT");
    parts.BuyButton = buy;

    // It keeps a second tap from buying twice, and leaves the close button free.
    const Node loader = frame.Box.Child("Loading").Fill({2, 2, 2, 40}).With<TapCatcher>().Active(false);
    Theme::AddSpinner(loader.Child("Plate").Size(76).Box(Theme::Pill).Child("Spinner").Fill(10));
    parts.Loader = loader.Object();

    auto& popup = root.AddComponent<BuyPopup>(std::move(parts));
    // Detach gives up the subscription handle, so nothing here ends the subscription. Stepper and
    // popup both live under the same root.
    quantity.OnValueChanged.Subscribe(&popup, &BuyPopup::StepperChanged).Detach();
    Theme::OnClick(buy, [&popup] { popup.BuyClick(); });
}

} // namespace Brackenvow
