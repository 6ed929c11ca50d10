/*
 * Builds the page on which the player picks a party and starts the battle: three creature slots in
 * the scene, a tray of creature cards, a tray of potions and the start button. AddPartyPage
 * creates the lists and the button first, because PartySelectionView is constructed from them, and
 * then binds the view in the menu's scope. The chosen game mode decides where the back button
 * leads.
 */
#include "base/Container.h"
#include "game/foundation/data/CurrentGameData.h"
#include "game/menus/creatures/CreaturesCardsContainer.h"
#include "game/menus/party/PartySelectionView.h"
#include "game/scenes/menu/MenuLayout.h"
#include "game/scenes/menu/MenuWidgets.h"
#include "game/scenes/menu/TutorialHints.h"
#include "game/scenes/menu/pages/MenuPages.h"

namespace Brackenvow
{

using namespace UI;

namespace
{

constexpr float TrayHeight = 204;

/// The page on which the match was chosen.
Identifier PageOf(GameMode mode)
{
    // A daily mission returns to the chapters and an ordinary PVE match to the missions. Both PvP
    // modes fall through to the default, and so would a new mode, so one that is not chosen on the
    // PvP page needs its own case.
    switch (mode)
    {
    case GameMode::PVE:
        return UiIds::Views::MissionSelection;
    case GameMode::PveDailyMission:
        return UiIds::Views::ChapterSelection;
    default:
        return UiIds::Views::PVPMode;
    }
}

/// A panel with a caption on its upper edge. Gives the room inside.
Node AddTray(Node tray, const std::string& key)
{
    const Node inside = tray.Box(Theme::Panel).Child("Content").Fill({4, 2});
    const Node tab = tray.Child("Caption")
                         .Height(32)
                         .At(Anchor::TopLeft, 20, 26)
                         .Box(Theme::Pill)
                         .Row({.Padding = {16, 0}, .Fit = true});
    // The tab is given a height but no width: the label fits its text and the tab fits the label,
    // so captions of different length in other languages still sit inside the pill.
    Theme::AddLabel(tab.Child("Text").Height(30), key, Theme::Heading.Sized(15).Inked(Theme::Gold)).FitWidth = true;
    return inside;
}

} // namespace

void AddPartyPage(MenuLayout& menu)
{
    // The mode is read when the function is called, not while the page is built, as the player has
    // not chosen a match yet at this point. The captured CurrentGameData must therefore live as
    // long as the page.
    const auto back = [&match = menu.Resolve<CurrentGameData>()] { return PageOf(match.GameMode); };
    const Node page =
        menu.AddPage({UiIds::Views::PartySelection, CameraLocation::PartySelection, "ID_PARTY_TITLE", back});
    menu.Flow.OpenOnSignal(UiIds::Signals::GoToPartySelection, UiIds::Views::PartySelection);
    menu.Flow.OpenOnSignal(UiIds::Signals::GoToPartySelectionView, UiIds::Views::PartySelection);

    using namespace UiIds::Tags;
    const std::array tags{PartySelectionFirstModel, PartySelectionSecondModel, PartySelectionThirdModel};
    // Tag and place are paired by index. The tags set the count of three, and at() throws if the
    // stage offers fewer places.
    for (std::size_t index = 0; index < tags.size(); ++index)
        AddCreatureSlot(menu.Scene, menu.Stage.PartySlots.at(index), tags[index], SlotMarker::Plus);

    const Node row =
        page.Child("Trays").Dock(Edge::Bottom, TrayHeight, {Theme::Margin, 16}).Row({.Spacing = 12, .Stretch = true});
    // The creature tray takes the width that is left: the row less 376 for the potions, 196 for
    // the start column and two gaps of 12, which is 596 less than the row.
    auto& cards = AddCreatureList(AddTray(row.Child("Creatures").Flex(), "ID_PARTY_PICK"), Orientation::Horizontal);
    auto& potions = AddPotionStrip(AddTray(row.Child("Potions").Width(376), "ID_POTIONS_TITLE"));

    const Node go = row.Child("Go").Width(196);
    Button& start = Theme::AddButton(go.Child("StartGame").Dock(Edge::Bottom, 92, {0, 6}), "ID_PARTY_START",
                                     Theme::ButtonKind::Main);
    AddTutorialStep(Node(cards.GetObject()).Child("Place").Fill({0, 0, 0, -24}),
                    UiIds::PartySelectionTutorial::CardSelection, "ID_TUTORIAL_CHOOSE_PARTY", {.Width = 560});
    AddTutorialStep(go.Child("Place").Dock(Edge::Bottom, 98), UiIds::PartySelectionTutorial::StartGame,
                    "ID_TUTORIAL_START_BATTLE", {.Shift = -120});

    auto& view = page.Add<PartySelectionView>(cards, potions, start);
    Theme::OnClick(start, [&view] { view.StartGame(); });
    menu.GetScope().BindInstance<PartySelectionView>(view);
}

} // namespace Brackenvow
