/*
 * Shows the daily reward and its timer, and claims the reward through a `SpendingGuard`.
 * `UpdateUI` is the one place that works out the state of the button, and the routine, the guard,
 * the user requests and the claim callbacks all call it. A press goes from `OnClick` to
 * `OnClaimed`, which fetches the user again before the guard is released. On failure the guard is
 * released at once.
 */
#include "game/menus/account/DailyRewardPopupUI.h"

#include "base/Waits.h"
#include "engine/scene/GameObject.h"
#include "shared-data/progression/DailyRewardHelper.h"
#include "shared-data/progression/DailyWaits.h"

#include <fmt/format.h>

namespace Brackenvow
{

namespace
{

constexpr double SecondsBetweenUpdates = 10;

/// "21h:29m": the whole hours and minutes left of a wait, and "00h:00m" once nothing is.
std::string TimerText(TimeSpan remaining)
{
    using namespace std::chrono;
    // Rounds down to whole minutes, so 21h 29m 59s reads "21h:29m". The clamp gives zero for a
    // wait that is over, and the full wait when the last claim lies ahead of the clock.
    const minutes left = std::clamp<minutes>(floor<minutes>(remaining), minutes(0), DailyWaits::Reward);
    return fmt::format("{0:02}h:{1:02}m", left.count() / 60, left.count() % 60);
}

} // namespace

void DailyRewardPopupUI::OnCreate()
{
    // Has to exist before `UpdateUI` or `OnClick` runs, as both use it unchecked.
    _claiming = GetObject().AddComponent<SpendingGuard>();
    UntilDestroyed += _claiming->OnChanged.Subscribe(this, &DailyRewardPopupUI::UpdateUI);
}

void DailyRewardPopupUI::OnEnable()
{
    RefreshUser();
    WhileEnabled += _claimButton->OnPressed.Subscribe(this, &DailyRewardPopupUI::OnClick);
    StartRoutine(UpdateTimer());
}

Routine DailyRewardPopupUI::UpdateTimer()
{
    while (true)
    {
        UpdateUI();
        co_await Delay(SecondsBetweenUpdates);
    }
}

void DailyRewardPopupUI::RefreshUser()
{
    _userService->GetCurrent({Lifetime(), [this](const CurrentUserDto&) { UpdateUI(); }});
}

void DailyRewardPopupUI::UpdateUI()
{
    const Sdk::UserPtr user = _userService->User();
    // Switched off first, so that the early return below leaves no button to press while the
    // account is unknown.
    _claimButton->Interactable = false;
    if (!user || !user->Account)
        return;

    // The user record may have been fetched before the last claim was granted.
    const DateTime lastClaim =
        std::max(user->Account->LastDailyRewardClaimTime,
                 _accountService->GrantedDailyRewardClaim(std::string(user->Id)).value_or(DateTime()));
    // With no granted claim on record, the default `DateTime` loses the comparison above and the
    // account's own time counts.
    const auto [reward, elapsed] = DailyRewardHelper::GetCrystalReward(lastClaim, _clock->UtcNow());
    _rewardText->SetText(std::to_string(reward.ToInt64()));
    _timer->SetText(TimerText(DailyWaits::Reward - elapsed));
    _claimButton->Interactable = !_claiming->IsBusy() && reward > 0;
}

void DailyRewardPopupUI::OnClick()
{
    // Taken before the request goes out, so a second press during the wait ends here.
    if (!_claiming->TryBegin())
        return;
    _accountService->ClaimDailyReward({Lifetime(), [this](const AccountDto&) { OnClaimed(); },
                                       [this] {
                                           // Released before `UpdateUI`, though the guard stays
                                           // busy for its settling time. The button comes back
                                           // when the guard raises `OnChanged` and `UpdateUI` runs
                                           // again.
                                           _claiming->End();
                                           UpdateUI();
                                       }});
}

void DailyRewardPopupUI::OnClaimed()
{
    UpdateUI();
    // Comes after `UpdateUI`, which would otherwise overwrite the full wait with its own
    // reckoning.
    _timer->SetText(TimerText(DailyWaits::Reward));
    // The claim shows once the balance has its crystals, or once it is clear that the balance cannot be had.
    const auto shown = [this] {
        _claiming->End();
        UpdateUI();
    };
    // `shown` serves success and failure alike; without it on the failure side the guard would
    // stay busy and the button off.
    _userService->GetCurrent({Lifetime(), [shown](const CurrentUserDto&) { shown(); }, shown});
    _audioService->PlayOneShot("coins", AudioChannel::Sfx);
}

} // namespace Brackenvow
