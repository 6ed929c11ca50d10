/*
 * Builds the page that lists the creatures, with a column of round filter tabs beside it and a
 * shortcut that opens it. A click on a tab goes straight to the list, which filters its cards by
 * type. The list is also stored in the menu, where the creature info page picks it up, so this
 * page must be added first.
 */
#include "engine/render/Image.h"
#include "game/menus/controls/UIButtonGroup.h"
#include "game/menus/creatures/CreatureSelectionView.h"
#include "game/scenes/menu/MenuLayout.h"
#include "game/scenes/menu/MenuWidgets.h"
#include "game/scenes/menu/TutorialHints.h"
#include "game/scenes/menu/pages/MenuPages.h"

namespace Brackenvow
{

using namespace UI;

namespace
{

SpritePtr MakeDisc(const std::string& fill, const std::string& edge)
{
    // The radius of 76 and half the stroke, 3, reach 79 of the 80 available, so the edge isn't cut
    // off. Both colours are pasted into the markup as they are and must be valid SVG colours.
    return Sprite::FromImage(Brackenvow::Image::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160"><circle cx="80" cy="80" r="76" stroke-width="6" fill=")" +
        fill + R"(" stroke=")" + edge + R"("/></svg>)"));
}

/// One round tab for all creatures, and one for each type.
void AddFilters(Node column, CreaturesCardsContainer& list)
{
    auto& group = column.Column({.Spacing = 14, .Align = Anchor::Top}).Add<UIButtonGroup>();
    group.SelectedSprite = MakeDisc("#f2a52a", "#ffeeb5");
    group.NormalSprite = MakeDisc("#264a39", "#7d7442");

    const auto addTab = [&](std::string name, int type) {
        const Node tab = column.Child(std::move(name)).Size(76);
        // Images and buttons are added in pairs, so the same index in both lists belongs to one
        // tab.
        group.ButtonsImages.push_back(tab.Add<UI::Image>());
        group.Buttons.push_back(Theme::MakeButton(tab));
        // The type is copied into the handler because it is a parameter of this lambda, while the
        // list is held by reference and must outlive the tabs.
        Theme::OnClick(*group.Buttons.back(), [&list, type] { list.FilterCards(type); });
        return tab.Child("Icon");
    };
    Theme::AddIcon(addTab("All", CreaturesCardsContainer::AllTypes).Fill(18), "ui_paw", Theme::Cream);
    // A type missing from this list gets no tab. The name of the type also makes the icon's key,
    // so Brimlet needs an icon called "creature_brimlet_icon".
    for (const CreatureType type :
         {CreatureType::Brimlet, CreatureType::Tidefang, CreatureType::Marrowick, CreatureType::Glimmerkin})
    {
        const Node icon = addTab(EnumName(type), static_cast<int>(type)).Fill(3);
        Theme::AddIcon(icon, "creature_" + ToLower(EnumName(type)) + "_icon").Radius = Theme::Round;
    }
}

} // namespace

void AddCreatureListPage(MenuLayout& menu)
{
    using namespace UiIds::Views;
    const Node page =
        menu.AddPage({CreatureSelection, CameraLocation::CreatureInfo, "ID_CREATURES_TITLE", To(MainMenu)});
    menu.OpenOnClick(menu.AddShortcut("Creature", "ui_paw", "ID_CREATURES_TITLE"), CreatureSelection);
    menu.Flow.OpenOnSignal(UiIds::Signals::GoToCreatureSelection, CreatureSelection);

    const Node board = page.Child("Board").Size(1130, 540).Move(0, -36).Box(Theme::Panel);
    // The left inset is the filters' own inset of 20, their width of 76 and another gap of 20.
    CreaturesCardsContainer& list =
        AddCreatureList(board.Child("Creatures").Fill({116, 20, 20, 20}).Box(Theme::Well), Orientation::Vertical);
    AddFilters(board.Child("Filters").Dock(Edge::Left, 76, {20, 30}), list);
    // An empty node laid over the top of the list, at the same insets of 116 and 20. It belongs to
    // the board and not to the list, so scrolling or filtering the cards doesn't move the hint.
    AddTutorialStep(board.Child("FirstRow").Size(600, 256).At(Anchor::TopLeft, 116, -20),
                    UiIds::CreatureHealTutorial::ChooseCreature, "ID_TUTORIAL_CHOOSE_CREATURE",
                    {.Side = Edge::Bottom, .Width = 560});

    page.Add<CreatureSelectionView>(list);
    menu.CreatureList = list;
}

} // namespace Brackenvow
