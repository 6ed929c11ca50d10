/*
 * Assembles the battle's interface as one tree of nodes and puts into the scene's scope the
 * widgets that other battle code resolves from there. The builders lay out a widget's nodes first,
 * gather them in a Parts structure, and add the component last, because its constructor takes the
 * finished parts. What must give way while a card is aimed hangs under one container, and the turn
 * display hangs directly under the screen. The end-turn button joins the two branches: its node
 * lies under the container, while its handler calls the turn display.
 */
#include "game/scenes/battle/BattleScreen.h"

#include "base/Container.h"
#include "engine/scene/Scene.h"
#include "engine/ui/views/TutorialHighlight.h"
#include "engine/ui/views/View.h"
#include "game/battle/creatures/PlaceCreatures.h"
#include "game/battle/ui/GameCreatureSelectionUI.h"
#include "game/battle/ui/GameCreaturesSelectionsUI.h"
#include "game/battle/ui/GamePlayerUI.h"
#include "game/foundation/data/CurrentGameData.h"
#include "game/foundation/localization/LocalizeStringCustomEvent.h"
#include "game/foundation/ui/RaisePopup.h"
#include "game/foundation/ui/UiIds.h"
#include "game/menus/overlays/HiddenWhileLoading.h"
#include "game/scenes/battle/CardHand.h"
#include "game/scenes/battle/CombatHints.h"
#include "game/scenes/theme/Widgets.h"

namespace Brackenvow
{

namespace
{

using namespace UI;

// Side of a creature's square entry. The bar's width and height are derived from it.
constexpr float PortraitSize = 92;

// Three looks travel in the parts together with the panel they are meant for, and the panel starts
// with the one for a living creature.
GameCreatureSelectionUI& BuildCreatureEntry(Node entry)
{
    GameCreatureSelectionUI::Parts parts;
    parts.AliveBackground = {Color::Hex(0x4d8566), Color::Hex(0x1c3a2c), 20, Theme::Gold, 2, Theme::Shade, 8, {0, -3}};
    parts.SelectedBackground = {
        Color::Hex(0xffe59a), Color::Hex(0xe8952a), 20, Theme::Cream, 3, Theme::Amber, 14, {0, 0}};
    parts.DeadBackground = {Color::Hex(0x2a2a2a), Theme::Night, 20, Theme::Umber, 2};

    parts.Background = entry.Size(PortraitSize).Box(parts.AliveBackground).Get<UI::Panel>();
    parts.Icon = entry.Child("Portrait").Fill(3).Picture(nullptr).Get<UI::Image>();
    // The corner follows the frame's: the frame's radius of 20 less the inset of 3 gives 17. The
    // skull's cover does the same with 20 - 2 = 18.
    parts.Icon->Radius = 17;

    // Raised by its own height of 34, so that it stands above the portrait and does not cover it.
    const Node pointer = entry.Child("Selected").Size(34).At(Anchor::Top, 0, 34);
    Theme::AddIcon(pointer, "ui_down", Theme::Amber);
    parts.SelectedIndicator = pointer.Object();

    const Node skull = entry.Child("Skull").Fill(2).Box({.Fill = Theme::Night.WithAlpha(0.6f), .Radius = 18});
    Theme::AddIcon(skull.Child("Icon").Size(52), "ui_skull", Theme::Cream);
    parts.SkullIcon = skull.Object();

    const Node stun = entry.Child("Stun").Size(38).At(Anchor::TopRight, 6, 6).Box(Theme::Pill);
    Theme::AddIcon(stun.Child("Icon").Size(24), "ui_star", Theme::Amber);
    parts.StunIcon = stun.Object();

    // The component is added before the button because the click handler keeps a reference to it.
    // Both sit on the entry, which starts inactive.
    auto& selection = entry.Active(false).Add<GameCreatureSelectionUI>(std::move(parts));
    Theme::OnClick(Theme::MakeButton(entry), [&selection] { selection.OnClickHandler(); });
    return selection;
}

GameCreaturesSelectionsUI& BuildCreatureBar(Node bar)
{
    // Room for three portraits and the two gaps between them: 3 * 92 + 20 = 296. The loop below
    // follows PlaceCreatures::PartySize, so another party size needs another width here.
    bar.Size(3 * PortraitSize + 20, PortraitSize).At(Anchor::BottomLeft, Theme::Margin, Theme::Margin);
    bar.Row({.Spacing = 10, .Align = Anchor::Left});
    std::vector<Handle<GameCreatureSelectionUI>> entries;
    for (std::size_t index = 1; index <= PlaceCreatures::PartySize; ++index)
        entries.emplace_back(BuildCreatureEntry(bar.Child("Creature" + std::to_string(index))));
    return bar.Add<GameCreaturesSelectionsUI>(std::move(entries));
}

// The two nodes have different parents, but a single component on the display drives both, through
// the objects collected in its parts.
GamePlayerUI& BuildTurnDisplay(Node display, Node endTurn)
{
    GamePlayerUI::Parts parts;
    const Node plaque = display.Fill().Child("Plaque").Size(310, 44).At(Anchor::Top).Pivot(Anchor::Center);
    // Measured to the plaque's middle because of the centre pivot set before. At 31 below the
    // display's top edge, a plaque 44 high leaves 31 - 22 = 9 free above it.
    plaque.Frame().SetAnchoredPosition({0, -31});
    parts.Plaque = plaque.Box(Theme::Pill).Untouchable().Object();

    // A copy, so that the round corners do not alter the theme's own parchment.
    BoxStyle medal = Theme::Parchment;
    medal.Radius = Theme::Round;
    parts.TurnText = plaque.Child("Medal")
                         .Size(52)
                         .At(Anchor::Left, -6)
                         .Box(medal)
                         .Child("Turn")
                         .Fill(5)
                         .Label("1", Theme::Title.Sized(26).Inked(Theme::Soot))
                         .Get<Text>();
    // The parts keep the localizing component and not the text itself, so the description is
    // changed by giving it another string. The left inset of 54 clears the medal, which ends at -6
    // + 52 = 46.
    parts.TurnDescriptionText = plaque.Child("Side")
                                    .Fill({54, 4, 20, 4})
                                    .Label("", Theme::Heading.Sized(24))
                                    .Add<LocalizeStringCustomEvent>(LocalizedString{"ID_GAME_GET_READY"});

    // Its right edge lies 152 beyond the plaque's, so with a width of 140 it begins 12 past the
    // plaque.
    const Node timer = plaque.Child("Timer").Size(140, 44).At(Anchor::Right, 152).Box(Theme::Pill).Active(false);
    Theme::AddIcon(timer.Child("Icon").Size(28).At(Anchor::Left, 14), "ui_hourglass", Theme::Bad);
    parts.TimerText =
        timer.Child("Time").Fill({44, 4, 12, 4}).Label("", Theme::Heading.Sized(24).Inked(Theme::Bad)).Get<Text>();
    parts.TurnTimerContainer = timer.Object();

    endTurn.Size(236, 72).At(Anchor::BottomRight, -Theme::Margin, Theme::Margin + 8).Active(false);
    parts.EndTurnButton = endTurn.Object();

    // The component must exist before the button is wired, since the click handler keeps a
    // reference to it.
    auto& turnDisplay = display.Add<GamePlayerUI>(std::move(parts));
    Theme::OnClick(Theme::AddButton(endTurn, "ID_GAME_END_TURN", Theme::ButtonKind::Main),
                   [&turnDisplay] { turnDisplay.OnEndTurnButtonPressed(); });
    return turnDisplay;
}

} // namespace

// CurrentGameData must already be resolvable from the scene's scope, as its tutorial flag is read
// here and in BuildCardHand.
void BuildBattleScreen(Scene& scene)
{
    Container& scope = scene.GetScope();
    const Node screen = Node::Screen(scene, "Battle").Tagged(UiIds::Tags::GameCanvas).With<HiddenWhileLoading>();
    screen.Add<View>(UiIds::Views::Game, ContainerOptions{.StartsVisible = true});

    // All of this gives way to the cancel zone while a card is aimed.
    const Node controls = screen.Child("Controls").Fill();
    // Has to be added before BuildCardHand runs, which fetches this ViewContainer from the node
    // and passes it to the card holder.
    controls.Add<ViewContainer>(
        ContainerOptions{.StartsVisible = true, .Motion = {.Seconds = 0.15f}, .StaysActive = true});
    // These two nodes are kept in variables for the highlight at the end of the function. The hand
    // adds its own in BuildCardHand.
    const Node creatureBar = controls.Child("CreatureBar");
    const Node endTurn = controls.Child("EndTurn");
    const Node settings = controls.Child("Settings").Size(64).At(Anchor::TopRight, -Theme::Margin, -14);
    settings.Add<RaisePopup>("BattleSettingsPopup", Theme::AddIconButton(settings, "ui_settings"));

    scope.BindInstance<GameCreaturesSelectionsUI>(BuildCreatureBar(creatureBar));
    // The turn display is no child of the controls, so turn and timer stay in view during aiming,
    // while the end-turn button goes with them.
    scope.BindInstance<GamePlayerUI>(BuildTurnDisplay(screen.Child("TurnDisplay"), endTurn));
    BuildCardHand(screen, controls, scope);
    BuildCombatHints(scene);

    // The tutorial's fade leaves them usable, or a turn could not be played to its end.
    if (scope.Resolve<CurrentGameData>().IsTutorial)
        for (const Node control : {creatureBar, endTurn})
            control.Add<TutorialHighlight>().SetEnabled(true);
}

} // namespace Brackenvow
