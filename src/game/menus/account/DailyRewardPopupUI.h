/*
 * Declares the popup for the daily crystals, whose claim button is governed both by the reward on
 * offer and by a guard against repeated presses.
 */
#pragma once

#include "base/Clock.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/foundation/ui/SpendingGuard.h"
#include "game/services/account/AccountService.h"
#include "game/services/session/UserService.h"
#include "game/services/settings/AudioService.h"

namespace Brackenvow
{

/// The crystals that can be claimed now, and the time until there are more.
class DailyRewardPopupUI final : public Component
{
public:
    DailyRewardPopupUI(UI::Text& timer, UI::Text& rewardText, UI::Button& claimButton)
        : _timer(timer), _rewardText(rewardText), _claimButton(claimButton)
    {}

private:
    void OnCreate() override;
    void OnEnable() override;
    // `UpdateTimer` loops without end, and `OnEnable` starts a new one each time, so the old one
    // has to stop here.
    void OnDisable() override { StopAllRoutines(); }

    Routine UpdateTimer();
    // Reads everything afresh and changes no claim state, so it can be called at any time after
    // `OnCreate`.
    void UpdateUI();
    void RefreshUser();
    void OnClick();
    void OnClaimed();

    Handle<UI::Text> _timer;
    Handle<UI::Text> _rewardText;
    Handle<UI::Button> _claimButton;
    // Empty until `OnCreate` adds the guard to this popup's own object.
    Handle<SpendingGuard> _claiming;
    Injected<SDKWrappers::UserService> _userService;
    Injected<SDKWrappers::AccountService> _accountService;
    Injected<AudioService> _audioService;
    Injected<Clock> _clock;
};

} // namespace Brackenvow
