/*
 * Fills the popup of a battle that was not lost with reward tiles, the level and the progress
 * bars. The user service gives the figures the bars start from, and the gains are run on top by
 * two routines. Each routine calls Fill for one level or rank at a time, waits for the bar, and
 * carries the unused gain into the next.
 */
#include "game/battle/ui/GameResultPopupUI.h"
#include "game/battle/ui/GameResultRewardUI.h"

#include "base/Waits.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ProgressBar.h"
#include "game/services/session/UserService.h"
#include "shared-data/progression/AccountLevelExperienceHelper.h"
#include "shared-data/progression/AccountRankHelper.h"

#include <fmt/core.h>

namespace Brackenvow
{

namespace
{

/// Runs a bar that spans `base` to `top` on from `current`, by `gain` or until it is full. Gives what it used up.
int Fill(UI::ProgressBar& bar, int base, int top, int current, int gain)
{
    // `top` must lie above `base`, or this divides by zero. For a span of 100 to 200, a current
    // value of 150 and a gain of 80, the bar runs from 0.5 to 1, and 50 is used.
    const auto share = [&](int amount) { return static_cast<float>(amount - base) / static_cast<float>(top - base); };
    const int used = std::min(gain, top - current);
    bar.SetProgress(share(current));
    bar.AnimateTo(share(current + used));
    return used;
}

} // namespace

GameResultPopupUI::GameResultPopupUI(Parts parts) : _parts(std::move(parts)) {}

void GameResultPopupUI::Initialize(GameResultArgs args)
{
    // Stored before the check for a defeat, because Continue needs the callback in that case too.
    _args = std::move(args);
    if (_args.IsLost)
        return;
    ShowRewards();
    ShowLevel(_userService->Level());

    const bool isRanked = _args.GameMode == GameMode::PVPRanked;
    if (_parts.RankContainer)
        _parts.RankContainer->SetActive(isRanked);
    const int points = _userService->RankPoints();
    // The gain in rank comes from the current rank's win points, not from the rewards. An account
    // without a rank gets no animation.
    if (const auto rank = AccountRankHelper::GetToNext(points).Current; rank && isRanked && _parts.RankProgress)
        StartRoutine(AnimateRank(points, rank->WinPoints));

    const auto gained = std::ranges::find_if(_args.Rewards, &RewardArg::IsExperience);
    const int gain = gained == _args.Rewards.end() ? 0 : gained->Count;
    if (_parts.LevelProgress)
        StartRoutine(AnimateLevel(_userService->Experience(), gain, _userService->Level()));
}

void GameResultPopupUI::Continue()
{
    // The callback is taken out before it runs, so a second call finds nothing, even one made from
    // inside the callback.
    if (const auto onContinue = std::exchange(_args.OnContinue, nullptr))
        onContinue();
}

void GameResultPopupUI::ShowRewards()
{
    // Rewards beyond the number of containers are not shown.
    for (std::size_t index = 0; index < std::min(_args.Rewards.size(), _parts.RewardContainers.size()); ++index)
    {
        const RewardArg& reward = _args.Rewards[index];
        GameObject& container = *_parts.RewardContainers[index];
        container.SetActive(true);
        Handle(container.Instantiate(_parts.RewardTile).GetComponent<GameResultRewardUI>())
            ->Initialize(_iconsData->GetIcon(reward.Icon), reward.Count, reward.Prefix);
    }
}

void GameResultPopupUI::ShowLevel(int level)
{
    if (_parts.LevelText)
        _parts.LevelText->SetText(fmt::format("Lvl {0}", level));
}

/// Without a gain, the bar just shows where the account stands.
Routine GameResultPopupUI::AnimateLevel(int experience, int gain, int level)
{
    UI::ProgressBar& bar = *_parts.LevelProgress;
    // Starts as full so that the bar is drawn at least once. Reaching a threshold exactly also
    // leads to another pass, which shows the new level with whatever gain is left, possibly none.
    for (bool isFull = true; isFull; ++level)
    {
        ShowLevel(level);
        const auto progress = AccountLevelExperienceHelper::GetToNext(experience);
        // At the last level the bar just runs full. The second test also keeps the loop finite: a
        // threshold equal to the experience would use nothing and count as full again and again.
        if (!progress.Next || progress.Next->RequiredXp <= experience)
            co_return bar.AnimateTo(1);

        const int top = progress.Next->RequiredXp;
        const int used = Fill(bar, progress.Current ? progress.Current->RequiredXp : 0, top, experience, gain);
        experience += used;
        gain -= used;
        isFull = experience == top;
        // Lets the bar finish its run before the next pass sets it back to the start of a new
        // level.
        co_await Delay(bar.Duration);
    }
}

Routine GameResultPopupUI::AnimateRank(int points, int gain)
{
    UI::ProgressBar& bar = *_parts.RankProgress;
    // Unlike the level bar, this one is left untouched without a gain.
    while (gain > 0)
    {
        const auto next = AccountRankHelper::GetToNext(points).Next;
        if (!next || next->RankPoints <= points)
            co_return bar.AnimateTo(1);

        // Rank bars span from 0, not from the current rank's threshold. With 80 points, a gain of
        // 30 and ranks at 100 and 200, the bar runs from 0.8 to 1, then from 0.5 to 0.55.
        const int used = Fill(bar, 0, next->RankPoints, points, gain);
        points += used;
        gain -= used;
        co_await Delay(bar.Duration);
    }
}

} // namespace Brackenvow
