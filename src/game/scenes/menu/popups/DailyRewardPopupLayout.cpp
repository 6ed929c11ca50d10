/*
 * Furnishes the daily reward popup: a chest with the amount on the left, and on the right a text
 * and the countdown to the next reward. DailyRewardPopupUI receives the two changing texts and the
 * claim button, and no click is wired here.
 */
#include "game/menus/account/DailyRewardPopupUI.h"
#include "game/scenes/menu/popups/MenuPopups.h"
#include "game/scenes/theme/PopupFrame.h"

namespace Brackenvow
{

using namespace UI;

void BuildDailyRewardPopup(GameObject& root)
{
    const Theme::PopupFrame frame(root, {.Title = "ID_DAILY_REWARD_TITLE", .Size = {620, 400}});
    const Node shelf = frame.Content.Child("Shelf").Dock(Edge::Left, 220, {0, 6}).Box(Theme::Well);
    Theme::AddIcon(shelf.Child("Chest").Size(160).At(Anchor::Top, 0, -6), "reward_chest");
    Text& reward =
        Theme::AddAmount(shelf.Child("Reward").Dock(Edge::Bottom, 48, 12), "soft_currency", Theme::Heading.Sized(30));

    // Starts at 244, which is the shelf's 220 and a gap of 24.
    const Node side = frame.Content.Child("Side").Fill({244, 6, 0, 6});
    Theme::AddLabel(side.Child("Text").Dock(Edge::Top, 120), "ID_DAILY_REWARD_TEXT", Theme::Body.Sized(21));
    const Node clock = side.Child("Countdown").Dock(Edge::Bottom, 92).Box(Theme::Well);
    Theme::AddLabel(clock.Child("Caption").Dock(Edge::Top, 26, 10), "ID_DAILY_REWARD_NEXT", Theme::Small.Sized(17));
    Text& timer = Theme::AddLabel(clock.Child("Timer").Dock(Edge::Bottom, 44, 10), "", Theme::Title);

    // The timer and the reward are both Text&, so the compiler would not notice them swapped.
    root.AddComponent<DailyRewardPopupUI>(timer, reward, frame.AddButton("Claim", "ID_DAILY_REWARD_CLAIM"));
}

} // namespace Brackenvow
