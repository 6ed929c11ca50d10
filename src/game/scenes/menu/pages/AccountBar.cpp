/*
 * Fills the menu's top bar, its profile corner and the ranked card with widgets that show the
 * player's account. The helpers build nodes with empty labels and meters, and the callers pass
 * references to those on to the components that fill them. Buttons that depend on the account also
 * get a gate or a greying rule. The ranked card must already exist when its ranking is added,
 * since that only extends it.
 */
#include "engine/ui/Panel.h"
#include "game/foundation/ui/RaisePopup.h"
#include "game/menus/account/CoinsUI.h"
#include "game/menus/account/CrystalsUI.h"
#include "game/menus/account/ProfileRankingUI.h"
#include "game/menus/account/UserProfileUI.h"
#include "game/menus/controls/GreyedWhile.h"
#include "game/scenes/menu/MenuLayout.h"
#include "game/scenes/menu/pages/MenuPages.h"
#include "game/scenes/menu/popups/MenuPopups.h"
#include "game/scenes/theme/Widgets.h"
#include "game/services/sign-in/RestoreCap.h"
#include <limits>

namespace Brackenvow
{

using namespace UI;

namespace
{

// Turns the pill into a row of an icon and a flexible room for the number. The label lies inside
// that room, so the row sizes the room and not the text.
Text& AddBalance(Node pill, std::string icon)
{
    pill.Box(Theme::Pill).Row({.Spacing = 6, .Padding = {7, 0, 0, 0}});
    Theme::AddIcon(pill.Child("Icon").Size(42), std::move(icon));
    return Theme::AddLabel(pill.Child("Room").Height(56).Flex().Child("Amount").Fill({0, 4, 16, 4}), "",
                           Theme::Heading);
}

/// Only a wallet can approve a new allowance, so a guest has no such button.
void AddAllowanceButton(Node pill)
{
    const Node node = pill.Child("Allowance").Size(Theme::TouchSize);
    Button& button = Theme::AddIconButton(node, "ui_plus");
    RestoreCap& cap = pill.Add<RestoreCap>();
    Theme::OnClick(button, [&cap] { cap.Restore(); });
    // Asks the cap itself whether it is busy, so the button greys for as long as a restore runs
    // without any state kept here.
    pill.Add<GreyedWhile>(button, [&cap] { return cap.IsBusy(); });

    // Starts from rules that block nothing and adds the wallet as the single condition. The gate
    // switches off the whole node, and it sits on the pill so that it isn't switched off along
    // with its target.
    auto rules = ButtonBlockUnderConditions::Free();
    rules.BlockIfWalletNotLinked = true;
    auto& gate = pill.Add<ButtonBlockUnderConditions>(button, rules);
    gate.DisableTargetWhenBlocked = true;
    gate.TargetToDisable = node.Object();
}

/// A bar with its numbers on it.
std::pair<Panel&, Text&> AddMeter(Node bar, const BoxStyle& fill)
{
    // The meter starts empty. The number is added after the fill, as a sibling, so it isn't
    // clipped or stretched with it.
    Panel& filled = bar.Box(Theme::Groove).Child("Fill").Fill(2.5f).Box(fill).Get<Panel>();
    filled.FillAmount = 0;
    return {filled, Theme::AddLabel(bar.Child("Amount").Fill({8, 0}), "", Theme::Badge.Sized(15))};
}

void AddProfile(Node corner)
{
    // The plate starts 20 from the left and the medal is 84 wide. Insets of 74 and 76 inside the
    // plate put the meter at 94 and the name at 96, just clear of the medal.
    const Node plate = corner.Child("Profile").Fill({20, 6, 20, 6}).Box(Theme::Pill);
    const Node medal = corner.Child("Medal").Size(84).At(Anchor::Left);
    medal.Box({Color::Hex(0x3f7558), Color::Hex(0x16301f), Theme::Round, Theme::Gold, 4, Theme::Shade, 6, {0, -3}});
    Theme::AddLabel(medal.Child("Caption").Size(54, 18).Move(0, 21), "ID_CREATURE_LEVEL",
                    Theme::Small.Sized(13).OneLine());

    const auto [fill, amount] =
        AddMeter(plate.Child("Experience").Dock(Edge::Bottom, 22, {74, 11, 28, 0}), Theme::BlueFill);
    corner.Add<UserProfileUI>(
        UserProfileUI::Parts{Theme::AddLabel(medal.Child("Level").Size(60, 40).Move(0, -8), "", Theme::Title.Sized(32)),
                             Theme::AddLabel(plate.Child("Name").Dock(Edge::Top, 30, {76, 0, 24, 6}), "",
                                             Theme::Heading.Sized(20).Aligned(Anchor::Left)),
                             amount, fill});
}

} // namespace

void AddAccountWidgets(MenuLayout& menu)
{
    AddProfile(*menu.ProfileCorner);

    const Node coins = menu.AddToTopBar("Coins", 240);
    coins.Add<CoinsUI>(AddBalance(coins, "hard_currency"));
    // The pill is a row, so the button must come after the balance to stand to the right of the
    // number. Its room is why this pill is wider than the one for crystals.
    AddAllowanceButton(coins);
    const Node crystals = menu.AddToTopBar("Crystals", 164);
    crystals.Add<CrystalsUI>(AddBalance(crystals, "soft_currency"));
    const Node settings = menu.AddToTopBar("Settings", Theme::TouchSize);
    settings.Add<RaisePopup>(SettingsPopupLink, Theme::AddIconButton(settings, "ui_settings"));

    Button& reward = menu.AddShortcut("DailyReward", "ui_gift", "ID_DAILY_REWARD_SHORT");
    reward.GetObject().AddComponent<RaisePopup>(DailyRewardPopupLink, reward);
}

// Expects a card that already has a child named "Picture", which is looked up by name and used at
// once. Renaming that child where the card is built breaks this.
void AddRanking(UI::Button& rankedCard)
{
    const Node card(rankedCard.GetObject());
    const Node picture(*card.Object().FindChild("Picture"));

    const Node plate = picture.Child("Rank").Dock(Edge::Top, 48, {40, 0, 14, 24}).Box(Theme::Pill);
    const auto [fill, points] = AddMeter(plate.Child("Points").Fill({58, 11, 14, 11}), Theme::AmberFill);
    // The shield hangs 32 out of the plate and is 84 wide, so it ends 52 inside. The meter's inset
    // of 58 leaves a gap of 6.
    UI::Image& shield = Theme::AddIcon(plate.Child("Shield").Size(84).At(Anchor::Left, -32), "");

    const Node fee = picture.Child("Fee").Size(136, 62).At(Anchor::BottomRight, -10, 10).Box(Theme::Pill);
    Theme::AddLabel(fee.Child("Caption").Dock(Edge::Top, 20, {18, 5}), "ID_RANKED_FEE",
                    Theme::Small.Sized(14).OneLine());
    Text& amount =
        Theme::AddAmount(fee.Child("Price").Dock(Edge::Bottom, 32, 5), "hard_currency", Theme::Heading.Sized(19));
    amount.SetText("…");

    // Nobody can afford it until its fee is known.
    auto& gate = card.Add<ButtonBlockUnderConditions>(
        rankedCard,
        ButtonBlockUnderConditions::Rules{.BlockIfNotEnoughCoins = std::numeric_limits<double>::infinity()});
    // The component gets the gate along with the labels, because an infinite price would otherwise
    // block the card for good.
    card.Add<ProfileRankingUI>(ProfileRankingUI::Parts{shield, points, amount, fill, gate});
}

} // namespace Brackenvow
