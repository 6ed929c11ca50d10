/*
 * Builds the two pages on which a match is chosen with large picture cards: campaign or PvP on the
 * first, regular or ranked on the second. Both lay out their cards with AddCardRow and
 * AddModeCard, which returns the card's button so that the caller decides where it leads. The way
 * back runs from the PvP page to the mode page and from there to the main menu.
 */
#include "game/menus/controls/GameModeSelector.h"
#include "game/scenes/menu/MenuLayout.h"
#include "game/scenes/menu/MenuWidgets.h"
#include "game/scenes/menu/pages/MenuPages.h"

namespace Brackenvow
{

using namespace UI;

namespace
{

// What sets one card apart from another. Name becomes the node's name, Picture and Emblem name
// images, and the two keys name the texts.
struct Mode
{
    std::string Name;
    std::string Picture;
    std::string Emblem;
    std::string TitleKey;
    std::string TextKey;
};

Node AddCardRow(Node page)
{
    return page.Child("Modes").Fill({0, Theme::Margin, 0, MenuLayout::HeaderHeight - 10}).Row({.Spacing = 48});
}

/// The whole card is the button.
Button& AddModeCard(Node row, const Mode& mode)
{
    const Node node = row.Child(mode.Name).Size(400, 510);
    const PictureCard card(node, mode.Picture);
    // The emblem belongs to the card's frame, while the title and the text belong to its body.
    const Node emblem = card.Frame.Child("Emblem").Size(84).At(Anchor::Bottom, 0, -36);
    emblem.Box({Color::Hex(0x3f7558), Color::Hex(0x16301f), Theme::Round, Theme::Gold, 3, Theme::Shade, 6, {0, -3}});
    Theme::AddIcon(emblem.Child("Icon").Fill(18), mode.Emblem, Theme::Cream);

    Theme::AddLabel(card.Body.Child("Title").Dock(Edge::Top, 48, {0, 34}), mode.TitleKey,
                    Theme::Title.Sized(34).Inked(Theme::Soot));
    Theme::AddLabel(card.Body.Child("Text").Fill({8, 4, 8, 92}), mode.TextKey,
                    Theme::Body.Inked(Theme::Umber).Aligned(Anchor::Top));
    return Theme::MakeButton(node);
}

} // namespace

// No signal opens this page here, unlike the PvP page. It is reached by the main menu's play
// button and by going back from the PvP page.
void AddModePage(MenuLayout& menu)
{
    using namespace UiIds::Views;
    const Node row =
        AddCardRow(menu.AddPage({SelectMode, CameraLocation::ModeSelection, "ID_MODE_TITLE", To(MainMenu)}));
    menu.OpenOnClick(AddModeCard(row, {"PVE", "place_fern_glade", "ui_map", "ID_MODE_PVE_TITLE", "ID_MODE_PVE_TEXT"}),
                     ChapterSelection);
    menu.OpenOnClick(
        AddModeCard(row, {"PVP", "place_bone_hollow", "ui_swords", "ID_MODE_PVP_TITLE", "ID_MODE_PVP_TEXT"}), PVPMode);
}

void AddPvpPage(MenuLayout& menu)
{
    using namespace UiIds::Views;
    const Node row =
        AddCardRow(menu.AddPage({PVPMode, CameraLocation::ModeSelection, "ID_MODE_PVP_TITLE", To(SelectMode)}));
    menu.Flow.OpenOnSignal(UiIds::Signals::GoToPvpModeSelection, PVPMode);

    const auto addMode = [&](GameMode gameMode, const Mode& mode) {
        Button& button = AddModeCard(row, mode);
        // Both PvP cards open the same party page, so the page that opens cannot tell the modes
        // apart. The selector on each button is what carries the mode.
        button.GetObject().AddComponent<GameModeSelector>(gameMode);
        menu.OpenOnClick(button, PartySelection);
        if (gameMode == GameMode::PVPRanked)
            AddRanking(button);
    };
    addMode(GameMode::PVPRegular,
            {"Regular", "place_tidal_cove", "ui_swords", "ID_MODE_REGULAR_TITLE", "ID_MODE_REGULAR_TEXT"});
    addMode(GameMode::PVPRanked,
            {"Ranked", "place_ember_ridge", "ui_trophy", "ID_MODE_RANKED_TITLE", "ID_MODE_RANKED_TEXT"});
}

} // namespace Brackenvow
