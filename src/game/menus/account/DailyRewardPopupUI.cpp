#include "game/menus/account/DailyRewardPopupUI.h"

#include "base/Waits.h"
#include "shared-data/progression/DailyRewardHelper.h"
#include <fmt/format.h>

namespace Brackenvow
{

namespace
{

constexpr double SecondsBetweenUpdates = 10;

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
    _claimButton->Interactable = false;
    if (!user || !user->Account)
        return;

    using namespace std::chrono;
    const auto [reward, elapsed] =
        DailyRewardHelper::GetCrystalReward(user->Account->LastDailyRewardClaimTime, _clock->UtcNow());
    const minutes remaining = std::clamp<minutes>(floor<minutes>(hours(24) - elapsed), minutes(0), hours(24));
    _rewardText->SetText(std::to_string(reward.ToInt64()));
    _timer->SetText(fmt::format("{0:02}h:{1:02}m", remaining.count() / 60, remaining.count() % 60));
    _claimButton->Interactable = !_isClaiming && reward > 0;
}

void DailyRewardPopupUI::OnClick()
{
    _isClaiming = true;
    UpdateUI();
    _accountService->ClaimDailyReward(
        {Lifetime(), [this](const AccountDto&) { OnClaimed(); }, [this] { OnClaimFailed(); }});
}

void DailyRewardPopupUI::OnClaimed()
{
    _isClaiming = false;
    _timer->SetText("24h:00m");
    RefreshUser();
    _audioService->PlayOneShot("coins", AudioChannel::Sfx);
}

void DailyRewardPopupUI::OnClaimFailed()
{
    _isClaiming = false;
    UpdateUI();
}

} // namespace Brackenvow
