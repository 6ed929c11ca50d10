/*
 * Builds the main menu page: the row of creature slots in the scene with a UI holder for each, and
 * the play button that opens mode selection. The profile corner and the shortcut row are left
 * empty and published on MenuLayout, so code that fills them has to run after AddMainMenuPage.
 */
#include "game/menus/main-menu/CreatureShowcase.h"
#include "game/menus/main-menu/CreaturesGameUI.h"
#include "game/scenes/menu/MenuLayout.h"
#include "game/scenes/menu/MenuWidgets.h"
#include "game/scenes/menu/pages/MenuPages.h"

namespace Brackenvow
{

using namespace UI;

namespace
{

void AddShowcase(MenuLayout& menu, Node page)
{
    std::vector<Handle<CreatureOnMainMenu>> slots;
    std::vector<Handle<CreatureGameHolderUI>> holders;
    for (const MenuStage::Spot& spot : menu.Stage.ShowcaseSlots)
    {
        CreatureOnMainMenu& slot = AddCreatureSlot(menu.Scene, spot, UiIds::Tags::GameCreatures);
        // The result is dereferenced at once, so a slot has to come with a child named "Overhead".
        // It starts hidden, and the holder made below receives it.
        GameObject& overhead = *slot.GetObject().FindChild("Overhead");
        overhead.SetActive(false);
        slots.push_back(slot);
        holders.push_back(page.Child("Holder").Add<CreatureGameHolderUI>(overhead));
    }
    // The middle is the place of honour.
    std::swap(slots.at(0), slots.at(slots.size() / 2));
    // The showcase receives the slots with the first and the middle exchanged: five spots arrive
    // as 2, 1, 0, 3, 4. An empty ShowcaseSlots does not get this far, since at(0) throws.
    page.With<CreatureShowcase>(std::move(slots)).With<CreaturesGameUI>(std::move(holders));
}

} // namespace

void AddMainMenuPage(MenuLayout& menu)
{
    const Node page = menu.AddPage({UiIds::Views::MainMenu, CameraLocation::MainMenu});
    menu.Flow.OpenOnSignal(UiIds::Signals::GoToMenu, UiIds::Views::MainMenu);
    menu.Flow.OpenOnSignal(UiIds::Signals::OpenMenu, UiIds::Views::MainMenu);
    AddShowcase(menu, page);

    page.Child("Scrim")
        .Dock(Edge::Bottom, 220, -30)
        .Box({Theme::Night.WithAlpha(0), Theme::Night.WithAlpha(0.7f)})
        .Untouchable();
    menu.ProfileCorner = page.Child("ProfileCorner").Size(360, 84).At(Anchor::TopLeft, Theme::Margin, -16).Object();
    menu.Shortcuts = page.Child("Shortcuts")
                         .Dock(Edge::Bottom, 116, Theme::Margin)
                         .Row({.Spacing = 14, .Align = Anchor::Left})
                         .Object();

    const Node play = page.Child("Play").Size(320, 104).At(Anchor::BottomRight, -Theme::Margin, Theme::Margin + 6);
    menu.OpenOnClick(Theme::AddButton(play, "ID_PLAY_BUTTON", Theme::ButtonKind::Main, "ui_swords"),
                     UiIds::Views::SelectMode);
}

} // namespace Brackenvow
