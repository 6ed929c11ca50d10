/*
 * Builds the row of cards, the guide shown during aiming and the places a card moves between, and
 * then connects them. Cards at rest lie under the controls, while the enlarged and the aimed card
 * have places under a raised canvas of the screen, so they do not vanish with the controls.
 * GameCardHolderUI is given cards, places and the controls' container. Its OnAiming event drives
 * CastGuideUI, and a tap on the catcher calls its UnzoomCurrentCard.
 */
#include "game/scenes/battle/CardHand.h"

#include "base/Container.h"
#include "engine/ui/Group.h"
#include "engine/ui/controls/TapCatcher.h"
#include "engine/ui/views/TutorialHighlight.h"
#include "engine/ui/views/ViewContainer.h"
#include "game/battle/ui/CastGuideUI.h"
#include "game/battle/ui/GameAbilityCastBorderUI.h"
#include "game/battle/ui/GameCardHolderUI.h"
#include "game/foundation/data/CurrentGameData.h"
#include "game/foundation/localization/LocalizeStringCustomEvent.h"
#include "game/foundation/ui/UiIds.h"
#include "game/scenes/battle/CardFace.h"
#include "game/scenes/theme/Widgets.h"

namespace Brackenvow
{

namespace
{

using namespace UI;

// Decides both the width of the hand and how many cards BuildCardHand makes.
constexpr int CardCount = 4;
constexpr float FaceScale = 0.88f;
constexpr float SlotWidth = CardWidth * FaceScale;
constexpr float SlotHeight = CardHeight * FaceScale;
constexpr float SlotSpacing = 10;
// A slot is 150 * 0.88 = 132 wide, so four slots and three gaps of 10 make 558. The cancel zone
// and the prompt share this width.
constexpr float HandWidth = CardCount * SlotWidth + (CardCount - 1) * SlotSpacing;
constexpr float HandLift = 8;
constexpr float CancelHeight = 150;
/// Where the aimed card waits, from the middle of the screen's lower edge.
const Vector2 AimingSpot{-HandWidth / 2 - SlotWidth / 2 - 40, HandLift + SlotHeight / 2};

// A node without extent that serves as a mere position, so what is put into it is measured from
// the point itself.
Node Point(Node parent, std::string name, Vector2 anchor, Vector2 offset)
{
    return parent.Child(std::move(name)).Size(0).At(anchor, offset.x, offset.y);
}

// AddCardFace lays out in fixed units, so the face is scaled as a whole from 150 by 210 to the
// slot's 132 by 184.8. The lock covers the slot and is created after the face.
GameCardUI& BuildCard(Node card, Node dummy)
{
    // Starts two slot heights, 369.6, below its place, the same offset as the point "Away" in
    // BuildCardHand.
    card.Size(SlotWidth, SlotHeight).Move(0, -2 * SlotHeight);
    CardUIHolder& face = AddCardFace(card.Child("Face").Scale(FaceScale));
    const Node lock =
        card.Child("Lock").Fill().Box({.Fill = Theme::Night.WithAlpha(0.55f), .Radius = 10}).Active(false);
    Theme::AddIcon(lock.Child("Icon").Size(54).Move(0, 44), "ui_lock", Theme::Cream);
    return card.Add<GameCardUI>(face, lock.Object(), dummy.Size(SlotWidth, SlotHeight).Object());
}

GameObject& BuildAimLine(Node guide)
{
    // Counts the tip as well: the loop makes 21 dots, growing from 13.4 to 21.4, and the tip is
    // the last child. None of them gets a position here, so they all start at the line's origin.
    constexpr int dots = 22;
    // The line begins at the upper edge of the waiting card, half a slot above its middle.
    const Node line = Point(guide, "Line", Anchor::Bottom, AimingSpot + Vector2(0, SlotHeight / 2));
    for (int dot = 1; dot < dots; ++dot)
    {
        line.Child("Dot")
            .Size(13 + 0.4f * static_cast<float>(dot))
            .Box({.Fill = Theme::Cream, .Radius = Theme::Round, .Edge = Theme::Soot, .EdgeWidth = 2});
    }
    line.Child("Tip").Size(52).Box(
        {.Fill = Theme::Amber.WithAlpha(0.25f), .Radius = Theme::Round, .Edge = Theme::Amber, .EdgeWidth = 5});
    return line.Object();
}

CastGuideUI& BuildCastGuide(Node screen, GameAbilityCastBorderUI& border)
{
    CastGuideUI::Parts parts{.Border = border};
    // This node only shows things and takes no pointer. The area that cancels a cast belongs to
    // the border, which is a node of its own and larger than the zone drawn here.
    const Node guide = screen.Child("CastGuide").Fill().Untouchable();
    parts.View = guide.Add<ViewContainer>(ContainerOptions{.Motion = {.Seconds = 0.15f, .Offset = {0, 0}}});

    // The zone reaches from 8 to 8 + 88 = 96. The prompt begins at 150 - 44 = 106, which leaves a
    // gap of 10.
    const Node zone = guide.Child("CancelZone").Size(HandWidth, CancelHeight - 62).At(Anchor::Bottom, 0, HandLift);
    parts.CancelZone = zone.Add<Group>();
    zone.Box({Color::Hex(0xa82c22), Color::Hex(0x5a120e), 22, Theme::Bad, 2}).Row({.Spacing = 12});
    Theme::AddIcon(zone.Child("Icon").Size(32), "ui_close", Theme::Cream);
    Theme::AddLabel(zone.Child("Label").Height(40), "ID_GAME_CANCEL_CAST", Theme::Heading).FitWidth = true;

    parts.Prompt = guide.Child("Prompt")
                       .Size(HandWidth, 44)
                       .At(Anchor::Bottom, 0, CancelHeight - 44)
                       .Box(Theme::Pill)
                       .Child("Label")
                       .Fill({20, 2})
                       .Label("", Theme::Heading.Sized(20))
                       .Add<LocalizeStringCustomEvent>(LocalizedString{"ID_GAME_AIM_ANYWHERE"});
    parts.Line = BuildAimLine(guide);
    // Sits on the screen and not on the guide, so it does not depend on the guide's node being
    // active.
    return screen.Add<CastGuideUI>(std::move(parts));
}

} // namespace

// The controls must already carry their ViewContainer, which is read from them near the end.
void BuildCardHand(Node screen, Node controls, Container& scope)
{
    const Node hand = controls.Child("Hand").Size(HandWidth, SlotHeight).At(Anchor::Bottom, 0, HandLift);
    hand.Tagged(UiIds::CombatTutorial::AbilityCardsUI).Add<TutorialHighlight>();
    // Two layers of equal size: the row arranges empty places, and the cards lie free in the
    // second layer, so a card can leave or move without the row closing up.
    const Node dummies = hand.Child("Places").Fill().Row({.Spacing = SlotSpacing});
    const Node resting = hand.Child("Cards").Fill();
    std::vector<Handle<GameCardUI>> cards;
    for (int slot = 1; slot <= CardCount; ++slot)
        cards.emplace_back(BuildCard(resting.Child("Card" + std::to_string(slot)), dummies.Child("Place")));

    // A card's own place cancels too, so that a finger that slips on it casts nothing.
    auto& border = screen.Child("CastBorder")
                       .Size(HandWidth + 40, HandLift + SlotHeight)
                       .At(Anchor::Bottom)
                       .Add<GameAbilityCastBorderUI>();
    CastGuideUI& guide = BuildCastGuide(screen, border);

    // Covers the whole screen, so it starts inactive, or it would catch taps meant for other
    // controls.
    const Node catcher = screen.Child("TapCatcher").Fill().Active(false);
    // In front of the tutorial's fade, but otherwise behind the popups.
    const int order = scope.Resolve<CurrentGameData>().IsTutorial ? Order::Tutorial + 2 : Order::Popup - 1;
    const Node raised = screen.Child("Raised").Fill().With<Canvas>(order);
    // The aimed card's middle lies at -279 - 66 - 40 = -385 from the screen's centre line. Its
    // right edge is then at -319, 40 clear of the hand's left edge at -279.
    const GameCardHolderAnimationHandler::Places places{
        .NormalCardParent = resting.Object(),
        .SelectedCardParent = Point(raised, "Zoom", Anchor::Bottom, {0, HandLift + 2 * SlotHeight + 14}).Object(),
        .SelectingTargetParent = Point(raised, "Aiming", Anchor::Bottom, AimingSpot).Object(),
        .AnimationStartPoint = Point(hand, "Away", Anchor::Center, {0, -2 * SlotHeight}).Object()};

    auto& holder =
        screen.Add<GameCardHolderUI>(std::move(cards), places, controls.Get<ViewContainer>(), catcher.Object());
    catcher.Add<TapCatcher>().OnTap.Subscribe(&holder, &GameCardHolderUI::UnzoomCurrentCard).Detach();
    holder.OnAiming.Subscribe(&guide, &CastGuideUI::ShowFor).Detach();
    scope.BindInstance<GameCardHolderUI>(holder);
    scope.BindInstance<GameAbilityCastBorderUI>(border);
}

} // namespace Brackenvow
