#pragma once

#include "engine/scene/Component.h"

namespace Brackenvow
{

class AutoPlayService;
class ICustomLogger;
class MetamaskController;
class RaisePopup;
struct CurrentUserDto;

namespace SDKWrappers
{
class UserService;
}

namespace UI
{
class Button;
class ProgressBar;
class Text;
class ViewContainer;
} // namespace UI

namespace Wallet
{
class IWalletKit;
}

/// What the login screen does once a run, however often its scene is loaded. The project scope owns it.
struct LoginRunFlags
{
    bool IsFirstTime = true;
    bool FirstLoginAnonymous = true;
};

/// The login screen. It starts the run's one automatic sign-in by device, shows how any sign-in is getting on, and
/// leads on to the main menu or the tutorial's welcome.
class LoginScreenView final : public Component
{
public:
    /// The steps of a sign-in, in percent.
    enum class LoginState
    {
        NotStarted = 0,
        ConnectingWallet = 20,
        WalletConnected = 40,
        SigningIn = 60,
        PreloadingAssets = 80,
        Complete = 100,
        Failed = -1,
    };

    struct Parts
    {
        Handle<RaisePopup> WelcomeTutorialPopup;
        Handle<UI::ProgressBar> Loader;
        Handle<UI::Text> LoaderProgress;
        std::vector<Handle<UI::ViewContainer>> LoginGroup;
        std::vector<Handle<UI::ViewContainer>> LoaderGroup;
        /// Of the wallet sign-in.
        Handle<UI::Button> LoginButton;
        /// Shown from a failed sign-in until the next attempt.
        Handle<GameObject> FailureNotice;
    };

    explicit LoginScreenView(Parts parts);

    void Initialize() { InitialAnonymousLogin(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void WalletConnectModalOnReady();
    void InitialAnonymousLogin();
    void ShowLoader();
    void HandleProgress(int percent, const std::string& messageText, std::optional<float> innerPercent);
    void HandleCompleted(const CurrentUserDto& user);
    void HandleFailed(const std::string& message);
    void Loaded();
    void ShowWelcomePopupIfNeeded();
    Routine DelayedShowLoginGroup(float delay);

    Parts _parts;
    Injected<MetamaskController> _metamaskController;
    Injected<SDKWrappers::UserService> _userService;
    Injected<Wallet::IWalletKit> _walletKit;
    Injected<ICustomLogger> _logger;
    Injected<AutoPlayService> _autoPlayService;
    Injected<LoginRunFlags> _run;
    bool _firstEnable = true;
};

} // namespace Brackenvow
