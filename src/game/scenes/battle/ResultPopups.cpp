/*
 * Turns one table into four popups, each with its own build callback. A row settles title, size,
 * emblem and message. A won battle also gets a row of reward slots and two progress bars,
 * collected as parts for GameResultPopupUI, while a lost one hands over default parts. The
 * Continue button calls that component.
 */
#include "game/scenes/battle/ResultPopups.h"

#include "base/Container.h"
#include "engine/ui/controls/ProgressBar.h"
#include "engine/ui/views/Popups.h"
#include "game/battle/ui/GameResultPopupUI.h"
#include "game/battle/ui/GameResultRewardUI.h"
#include "game/foundation/data/CurrentGameData.h"
#include "game/scenes/theme/PopupFrame.h"

namespace Brackenvow
{

namespace
{

using namespace UI;

constexpr int RewardSlots = 5;
constexpr float TileSize = 108;

// A row of the table below. A null TutorialMessage means that the popup reads the same whether or
// not the battle was the tutorial's.
struct Result
{
    const char* Name;
    const char* Message;
    bool IsWon;
    /// In place of `Message` after the tutorial's battle, which leads on to the tour whatever its outcome.
    const char* TutorialMessage = nullptr;
};

constexpr Result Results[] = {
    {"MissionWonPopup", "ID_RESULT_MISSION_WON", true},
    {"MissionLostPopup", "ID_RESULT_MISSION_LOST", false, "ID_RESULT_TUTORIAL_LOST"},
    {"MatchWonPopup", "ID_RESULT_MATCH_WON", true},
    {"MatchLostPopup", "ID_RESULT_MATCH_LOST", false},
};

// Build function of the reward template: it fills whatever object it is given, so the slot decides
// the tile's size.
void BuildRewardTile(GameObject& root)
{
    const Node tile = Node(root).Fill().Box(Theme::Parchment).Column();
    auto& icon = tile.Child("Icon").Size(62).Picture(nullptr).Get<UI::Image>();
    auto& count = tile.Child("Count").Size(TileSize - 12, 32).Label("", Theme::Heading.Inked(Theme::Soot)).Get<Text>();
    tile.Add<GameResultRewardUI>(icon, count);
}

/// A caption, which is the child "Caption", and a bar beside it.
ProgressBar& BuildProgressRow(Node row, const std::string& captionKey, const BoxStyle& fill)
{
    // The bar starts at 104, which leaves 8 after the caption's 96.
    row.Size(480, 32);
    Theme::AddLabel(row.Child("Caption").Dock(Edge::Left, 96), captionKey, Theme::Heading.Aligned(Anchor::Left));
    auto& bar = Theme::AddProgressBar(row.Child("Bar").Fill({104, 3, 0, 3}), fill);
    bar.Duration = 1;
    return bar;
}

GameResultPopupUI::Parts BuildSpoils(Node content)
{
    // The tile goes along as a template and is not built here. The slots start empty and inactive,
    // so rewards can be fewer than RewardSlots without leaving bare tiles.
    GameResultPopupUI::Parts parts{.RewardTile = {"Reward", BuildRewardTile}};
    // Five tiles of 108 and four gaps of 12 take 588 of the 600. A further slot would not fit.
    const Node rewards = content.Child("Rewards").Size(600, TileSize + 8).Row({.Spacing = 12});
    for (int slot = 0; slot < RewardSlots; ++slot)
        parts.RewardContainers.emplace_back(rewards.Child("Slot").Size(TileSize).Active(false).Object());

    const Node level = content.Child("Level");
    parts.LevelProgress = BuildProgressRow(level, "", Theme::BlueFill);
    // BuildProgressRow creates the caption before the bar, so the search meets the caption's text
    // first. Including inactive objects lets it succeed even if the popup is not active yet.
    parts.LevelText = level.Object().GetComponentInChildren<Text>(Inactive::Include);

    // The rank row starts hidden and is passed as a container, so that it can be shown when
    // needed. The level row has no such switch.
    const Node rank = content.Child("Rank").Active(false);
    parts.RankProgress = BuildProgressRow(rank, "ID_RESULT_RANK", Theme::AmberFill);
    parts.RankContainer = rank.Object();
    return parts;
}

void BuildResultPopup(GameObject& root, const Result& result)
{
    // The frame offers no closing of its own, so the way on is the Continue button, which goes
    // through the component.
    const Theme::PopupFrame frame(root, {.Title = result.IsWon ? "ID_RESULT_VICTORY" : "ID_RESULT_DEFEAT",
                                         .Size = result.IsWon ? Vector2(680, 540) : Vector2(560, 380),
                                         .Closable = false});
    const Node content = frame.Content.Column({.Spacing = 12});
    Theme::AddIcon(content.Child("Emblem").Size(result.IsWon ? 84 : 104), result.IsWon ? "ui_trophy" : "ui_skull",
                   result.IsWon ? Theme::Amber : Theme::Sage);
    // Checked when the popup is built, not when it is registered. The game data is resolved only
    // for a row that has a tutorial message.
    const bool isTutorial = result.TutorialMessage && root.GetScope().Resolve<CurrentGameData>().IsTutorial;
    Theme::AddLabel(content.Child("Message").Size(490, result.IsWon ? 32 : 60),
                    isTutorial ? result.TutorialMessage : result.Message, Theme::Body);

    // After a defeat the parts hold no level, rank or reward slots, so GameResultPopupUI must cope
    // with their absence.
    auto& popup =
        root.AddComponent<GameResultPopupUI>(result.IsWon ? BuildSpoils(content) : GameResultPopupUI::Parts());
    Theme::OnClick(frame.AddButton("Continue", "ID_RESULT_CONTINUE"), [&popup] { popup.Continue(); });
}

} // namespace

void RegisterResultPopups(Popups& popups)
{
    // Each callback keeps its own copy of the row. The pointers in it lead to string literals,
    // which last as long as the program.
    for (const Result& result : Results)
        popups.Register({result.Name, [result](GameObject& root) { BuildResultPopup(root, result); }});
}

} // namespace Brackenvow
