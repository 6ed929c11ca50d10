#pragma once

#include "engine/platform/Application.h"
#include "engine/scene/Component.h"
#include "game/foundation/data/ServerData.h"
#include "game/foundation/localization/LocalizationService.h"
#include "game/services/sign-in/LoginPreload.h"
#include "wallet/kit/IWalletKit.h"

namespace Brackenvow
{

/// The one place where a player becomes signed in, with the device or with a wallet. It also starts the wallet kit.
/// It lives on a persistent object. Each sign-in ends in `OnCompleted` or `OnFailed`.
class MetamaskController final : public Component
{
public:
    static constexpr std::string_view CONNECTING_WALLET = "ID_LOGIN_SCREEN_CONNECTING_WALLET";
    static constexpr std::string_view WALLET_CONNECTED = "ID_LOGIN_SCREEN_WALLET_CONNECTED";
    static constexpr std::string_view SIGNING_IN = "ID_LOGIN_SCREEN_SIGNING_IN";
    static constexpr std::string_view LOADING_CREATURES = "ID_LOGIN_SCREEN_LOADING_CREATURES";
    static constexpr std::string_view COMPLETE = "ID_LOGIN_SCREEN_LOGIN_COMPLETE";

    /// With the wallet. Like `AnonymousLogin`, it does nothing until the kit is initialised.
    void StartLogin();

    /// With the device. `reply` is answered just before `OnCompleted`.
    void AnonymousLogin(Reply<const CurrentUserDto&> reply = {});

    /// Gives up the wait for the connect dialog or for the creatures. Other steps go on.
    void CancelLogin() { _loginCts.Cancel(); }

    bool SigningInProgress() const { return _signingInProgress; }

    /// The wallet sign-in for a nonce that has been signed elsewhere.
    Task<> DoSignInAndPreload(std::string address, std::string nonce, std::string signature);

    Task<> PreloadCreatureSprites(CancellationToken token);
    void OnAuthorizedFailed(const std::string& reason);
    const std::string& GetDeviceHash() const { return _application->DeviceId(); }
    void OnSkip() {}

    /// The percentage, a text for the player, and the progress within the step if that is known.
    Event<int, const std::string&, std::optional<float>> OnProgress;
    Event<const CurrentUserDto&> OnCompleted;
    Event<const std::string&> OnFailed;
    Event<> OnAuthorizationFailed;

private:
    void OnCreate() override;
    Task<> InitializeKit();

    CancellationToken BeginFlow();
    Task<> Conclude(Task<CurrentUserDto> signIn, Reply<const CurrentUserDto&> reply, CancellationToken token);
    Task<CurrentUserDto> SignInWithDevice();
    Task<CurrentUserDto> SignInWithWallet(CancellationToken token);
    Task<> ConnectWallet(CancellationToken token);
    Task<CurrentUserDto> SignInWithSignature(std::string address, std::string nonce, std::string signature);
    void Report(int percent, std::string_view textKey);

    Injected<SDKWrappers::UserService> _userService;
    Injected<ServerData> _serverData;
    Injected<ICustomLogger> _logger;
    Injected<LocalizationService> _localizationService;
    Injected<Wallet::IWalletKit> _walletKit;
    Injected<Application> _application;
    LoginPreload _preload;
    CancellationSource _loginCts;
    bool _signingInProgress = false;
};

} // namespace Brackenvow
