/*
 * Furnishes the popup that offers to reshuffle a card's ability and the two that show its results.
 * The first holds the links of the other two, the regular one for a single new ability and the
 * premium one for a choice of three. In the first popup the offers and a notice that none is
 * available fill the same space, and ReshufflePopup gets a handle to each. The result popups also
 * carry a highlight so that they stay reachable during the tutorial.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/TapCatcher.h"
#include "engine/ui/views/TutorialHighlight.h"
#include "game/menus/reshuffle/ReshufflePopup.h"
#include "game/menus/reshuffle/ReshufflePremiumResultPopup.h"
#include "game/menus/reshuffle/ReshuffleRegularResultPopup.h"
#include "game/scenes/menu/AbilityCard.h"
#include "game/scenes/menu/TutorialHints.h"
#include "game/scenes/menu/popups/MenuPopups.h"
#include "game/scenes/theme/PopupFrame.h"

namespace Brackenvow
{

using namespace UI;

namespace
{

/// Far enough to take in a popup's plaque and its close button.
constexpr float WindowMargin = 34;

// Makes a button whose own label stays empty, with an icon and an amount laid over it as the
// price. The caller collects the returned parts, and no click is wired here.
ReshufflePopup::OfferParts AddOffer(Node node, Theme::ButtonKind kind)
{
    Button& button = Theme::AddButton(node.Size(132, 60), "", kind);
    const Node price = node.Child("Price").Fill();
    // The main button takes dark ink and the other kinds cream, so a new kind gets cream unless it
    // is added to this test.
    Text& amount =
        Theme::AddAmount(price, "", Theme::Heading.Inked(kind == Theme::ButtonKind::Main ? Theme::Soot : Theme::Cream));
    // Shown until the real price is set.
    amount.SetText("…");
    return {button, price.Object().GetComponentInChildren<UI::Image>(Inactive::Include), amount};
}

/// Explains one kind of reshuffle. Gives the row for its buttons.
Node AddKind(Node well, const std::string& titleKey, const std::string& textKey)
{
    well.Box(Theme::Well);
    Theme::AddLabel(well.Child("Title").Dock(Edge::Top, 32, 12), titleKey, Theme::Title.Sized(23));
    Theme::AddLabel(well.Child("Text").Dock(Edge::Top, 62, {14, 44}), textKey, Theme::Small.Sized(17));
    return well.Child("Offers").Dock(Edge::Bottom, 60, {0, 20}).Row({.Spacing = 12});
}

void AddOffers(Node holder, ReshufflePopup::Parts& parts)
{
    parts.ReshuffleHolder = holder.Object();
    // The left inset of 140 keeps clear of the art, which is 122 wide and is placed by
    // BuildReshufflePopup on the same side. The notice uses the same inset, so the art can stay
    // while the two are exchanged.
    parts.Description = Theme::AddLabel(holder.Child("Description").Dock(Edge::Top, 92, {140, 0, 0, 0}), "",
                                        Theme::Body.Aligned(Anchor::Left));
    // The popup's side column is 856 - 64 - 240 = 552 wide, so the wells of 308 and 232 leave 12
    // between them. The regular well holds two offers, 2 × 132 + 12 = 276.
    const Node kinds = holder.Child("Kinds").Dock(Edge::Bottom, 194);
    const Node regular =
        AddKind(kinds.Child("Regular").Dock(Edge::Left, 308), "ID_RESHUFFLE_REGULAR", "ID_RESHUFFLE_REGULAR_TEXT");
    const Node premium =
        AddKind(kinds.Child("Premium").Dock(Edge::Right, 232), "ID_RESHUFFLE_PREMIUM", "ID_RESHUFFLE_PREMIUM_TEXT");
    // OfferParts names neither the kind nor the currency, so an offer is known by its place:
    // regular for coins, regular for crystals, premium for coins. Reordering them changes which is
    // which.
    parts.Offers = {AddOffer(regular.Child("RegularCoins"), Theme::ButtonKind::Secondary),
                    AddOffer(regular.Child("RegularCrystals"), Theme::ButtonKind::Secondary),
                    AddOffer(premium.Child("PremiumCoins"), Theme::ButtonKind::Main)};
}

/// These may open during the tutorial's last step, and must then be within reach.
void ShowThroughFade(const Theme::PopupFrame& frame)
{
    auto& highlight = frame.Box.Add<TutorialHighlight>();
    // The margin widens the highlighted window beyond the box, since the plaque and the close
    // button stick out of it.
    highlight.Margin = WindowMargin;
    highlight.SetEnabled(true);
}

} // namespace

void BuildReshufflePopup(GameObject& root)
{
    const Theme::PopupFrame frame(root, {.Title = "ID_RESHUFFLE_TITLE", .Size = {856, 410}});
    frame.Box.Move(0, 24);
    frame.Content.Fill({32, 46, 32, 58});
    // The two links are set by position and have the same type: regular first, premium second.
    // Swapped, they would compile and open the wrong result.
    ReshufflePopup::Parts parts{ReshuffleRegularResultPopupLink, ReshufflePremiumResultPopupLink};

    const Node card = frame.Content.Child("Card").At(Anchor::Left);
    parts.CardUIHolder = AddAbilityCard(card, 1.44f);
    parts.CardLocker = AddCardLock(card);

    const Node side = frame.Content.Child("Side").Fill({240, 0, 0, 0});
    parts.Icon = Theme::AddIcon(side.Child("Art").Size(122, 92).At(Anchor::TopLeft), "");
    parts.Icon->Radius = 12;
    AddOffers(side.Child("Reshuffle").Fill(), parts);

    // Lies over the same area as the offers. Both holders go into the parts, so the popup can show
    // one and hide the other.
    const Node notice = side.Child("Notice").Fill();
    parts.TextHolder = notice.Object();
    parts.Text = Theme::AddLabel(notice.Child("Text").Dock(Edge::Top, 92, {140, 0, 0, 0}), "",
                                 Theme::Body.Sized(22).Aligned(Anchor::Left));
    Theme::AddEmptyState(notice.Child("Reason").Dock(Edge::Bottom, 194).Box(Theme::Well), "ui_lock",
                         "ID_RESHUFFLE_UNAVAILABLE");

    // Hangs on the box and not on the content, so it stays below both the offers and the notice.
    parts.LoaderText = Theme::AddLabel(frame.Box.Child("Status").Dock(Edge::Bottom, 28, {32, 10}), "",
                                       Theme::Body.Inked(Theme::Amber));
    // It keeps a second tap from paying twice, and leaves the close button free.
    const Node loader = frame.Box.Child("Loading").Fill({2, 2, 2, 40}).With<TapCatcher>().Active(false);
    Theme::AddSpinner(loader.Child("Plate").Size(76).Box(Theme::Pill).Child("Spinner").Fill(10));
    parts.Loader = loader.Object();

    auto& popup = root.AddComponent<ReshufflePopup>(std::move(parts));
    // Close is tied to the hiding of the popup and not to one button, so it runs whichever control
    // made the popup hide.
    frame.Popup.OnHide.Subscribe(&popup, &ReshufflePopup::Close).Detach();
    // Uses the same margin as the result popups, so the highlighted window takes in the plaque and
    // the close button here too.
    AddTutorialStep(frame.Box, UiIds::CreatureHealTutorial::Reshuffle, "ID_TUTORIAL_RESHUFFLE",
                    {.Side = Edge::Bottom, .Width = 720, .Margin = WindowMargin});
}

void BuildReshuffleRegularResultPopup(GameObject& root)
{
    const Theme::PopupFrame frame(root, {.Title = "ID_RESHUFFLE_NEW_ABILITY", .Size = {460, 470}, .Closable = false});
    frame.Box.Move(0, 54);
    // The frame has no close button, but the back button may hide this popup: the result is merely
    // shown, and Continue does nothing here beyond closing.
    frame.Popup.HidesOnBack = true;
    frame.Closing(frame.AddButton("Continue", "ID_CONTINUE_TEXT"));
    root.AddComponent<ReshuffleRegularResultPopup>(AddAbilityCard(frame.Content.Child("Card"), 1.4f));
    ShowThroughFade(frame);
}

void BuildReshufflePremiumResultPopup(GameObject& root)
{
    const Theme::PopupFrame frame(root, {.Title = "ID_RESHUFFLE_CHOOSE", .Size = {856, 410}});
    frame.Box.Move(0, 24);
    // The player has a choice to make, so a tap that misses the cards must not dismiss it.
    frame.Popup.HidesOnBackdropTap = false;
    const Node row = frame.Content.Fill({32, 46, 32, 58}).Row({.Spacing = 36});
    std::vector<Handle<CardUIHolder>> cards;
    for (int candidate = 1; candidate <= 3; ++candidate)
    {
        const Node card = row.Child("Candidate " + std::to_string(candidate));
        // Candidates are named from 1 but stored from 0, so "Candidate 1" is cards[0].
        cards.push_back(AddAbilityCard(card, 1.44f));
        // The whole card becomes the button. Its click is not wired here, and the component below
        // receives the card holders, not the buttons.
        Theme::MakeButton(card);
    }
    Theme::AddLabel(frame.Box.Child("Tip").Dock(Edge::Bottom, 28, {32, 10}), "ID_RESHUFFLE_CHOOSE_TEXT",
                    Theme::Small.Sized(17));
    root.AddComponent<ReshufflePremiumResultPopup>(std::move(cards));
    ShowThroughFade(frame);
}

} // namespace Brackenvow
