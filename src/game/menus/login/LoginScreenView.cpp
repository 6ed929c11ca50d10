/*
 * Switches the login screen between its login group and its loader group as the sign-in controller
 * reports progress, completion or failure. The anonymous sign-in starts from Initialize if the
 * wallet kit is ready by then, or else from WalletConnectModalOnReady. Completion goes through
 * Loaded to the main menu or the welcome popup, while failure brings the login group back with a
 * notice. The controller's events are heard only while the view is enabled, but the flags in _run
 * are shared beyond this one view.
 */
#include "game/menus/login/LoginScreenView.h"

#include "base/Waits.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ProgressBar.h"
#include "engine/ui/views/Signals.h"
#include "game/battle/AutoPlayService.h"
#include "game/foundation/ui/RaisePopup.h"
#include "game/foundation/ui/UiIds.h"
#include "game/services/sign-in/MetamaskController.h"

#include <fmt/format.h>

namespace Brackenvow
{

namespace
{

void ForAll(const std::vector<Handle<UI::ViewContainer>>& group, void (UI::ViewContainer::*change)())
{
    for (const Handle<UI::ViewContainer>& container : group)
        (*container.*change)();
}

void HideAtOnce(const std::vector<Handle<UI::ViewContainer>>& group)
{
    for (const Handle<UI::ViewContainer>& container : group)
        container->InstantHide();
}

} // namespace

LoginScreenView::LoginScreenView(Parts parts) : _parts(std::move(parts)) {}

void LoginScreenView::OnCreate()
{
    _parts.LoginButton->Interactable = _walletKit->IsInitialized();
    if (!_walletKit->IsInitialized())
        UntilDestroyed += _walletKit->OnInitialized.Subscribe(this, &LoginScreenView::WalletConnectModalOnReady);
    // Held until the view is destroyed, not just while it is enabled, so a lost authorization
    // leads back to the login page from other pages too.
    UntilDestroyed += _userService->OnChangeAuthorized.Subscribe([this](bool isAuthorized) {
        if (!isAuthorized)
            GetWorld().GetSystem<UI::Signals>().Send(UiIds::Signals::GoToLogin);
    });
}

void LoginScreenView::OnEnable()
{
    WhileEnabled += _metamaskController->OnProgress.Subscribe(this, &LoginScreenView::HandleProgress);
    WhileEnabled += _metamaskController->OnCompleted.Subscribe(this, &LoginScreenView::HandleCompleted);
    WhileEnabled += _metamaskController->OnFailed.Subscribe(this, &LoginScreenView::HandleFailed);
    // The first enable leaves the groups as they are. From the second on, the login group is
    // brought back after half a second.
    if (!std::exchange(_firstEnable, false))
        StartRoutine(DelayedShowLoginGroup(0.5f));
}

void LoginScreenView::OnDestroy()
{
    _metamaskController->CancelLogin();
}

void LoginScreenView::WalletConnectModalOnReady()
{
    _parts.LoginButton->Interactable = _walletKit->IsInitialized();
    InitialAnonymousLogin();
}

void LoginScreenView::InitialAnonymousLogin()
{
    // The flag is spent only when all three conditions allow a sign-in. A call from Initialize
    // before the kit is ready therefore leaves it for WalletConnectModalOnReady.
    if (!_run->FirstLoginAnonymous || !_walletKit->IsInitialized() || _userService->IsAuthorized())
        return;
    // Cleared before the attempt and not restored by HandleFailed, so a failed automatic sign-in
    // is not repeated by the next view of the run.
    _run->FirstLoginAnonymous = false;
    _metamaskController->AnonymousLogin();
}

void LoginScreenView::ShowLoader()
{
    if (!_walletKit->IsInitialized())
        return;
    _parts.Loader->SetProgress(0);
    ForAll(_parts.LoginGroup, &UI::ViewContainer::Hide);
    ForAll(_parts.LoaderGroup, &UI::ViewContainer::Show);
}

void LoginScreenView::HandleProgress(int percent, const std::string& messageText, std::optional<float> innerPercent)
{
    // Both ways of signing in begin with this percentage.
    if (percent == static_cast<int>(LoginState::ConnectingWallet))
        ShowLoader();
    _parts.FailureNotice->SetActive(false);
    // 60 percent fills the bar to 0.6, and the -1 of LoginState::Failed is clamped to 0.
    _parts.Loader->SetProgress(std::clamp(static_cast<float>(percent) / 100, 0.0f, 1.0f));
    // The inner value is a fraction and its percentage is cut, not rounded: "Loading" with 0.5
    // reads "Loading 50%".
    _parts.LoaderProgress->SetText(
        innerPercent ? fmt::format("{0} {1}%", messageText, static_cast<int>(*innerPercent * 100)) : messageText);
}

void LoginScreenView::HandleCompleted(const CurrentUserDto&)
{
    Loaded();
}

void LoginScreenView::HandleFailed(const std::string& message)
{
    ForAll(_parts.LoaderGroup, &UI::ViewContainer::Hide);
    ForAll(_parts.LoginGroup, &UI::ViewContainer::Show);
    _parts.Loader->SetProgress(0);
    _parts.FailureNotice->SetActive(true);
    _logger->OnLogError("LoginScreenView: Login failed: ", message);
}

void LoginScreenView::Loaded()
{
    ForAll(_parts.LoaderGroup, &UI::ViewContainer::Hide);
    ShowWelcomePopupIfNeeded();
    // The exchange comes first in the condition, so the first completed sign-in uses the flag up
    // even when auto play is not enabled.
    if (std::exchange(_run->IsFirstTime, false) && _autoPlayService->IsAutoPlayEnabled())
        _autoPlayService->StartAutoPlay();
}

void LoginScreenView::ShowWelcomePopupIfNeeded()
{
    HideAtOnce(_parts.LoginGroup);
    const Sdk::UserPtr user = _userService->User();
    if (user && user->Account && user->Account->ShowTutorial)
        GetWorld().GetSystem<UI::Signals>().Send(UiIds::Signals::GoToMenu);
    else
        _parts.WelcomeTutorialPopup->Raise();
}

Routine LoginScreenView::DelayedShowLoginGroup(float delay)
{
    co_await Delay(delay);
    // A sign-in may have begun during the delay. Its loader must then stay, and HandleFailed or
    // Loaded decides what comes next.
    if (_metamaskController->SigningInProgress())
        co_return;
    HideAtOnce(_parts.LoaderGroup);
    ForAll(_parts.LoginGroup, &UI::ViewContainer::Show);
}

} // namespace Brackenvow
