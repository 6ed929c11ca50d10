/*
 * Signs the player in by device or by wallet and raises events for the progress and the outcome.
 * StartLogin and AnonymousLogin open a flow with BeginFlow and hand their sign-in task to
 * Conclude, which awaits it, preloads the creatures and announces the result. DoSignInAndPreload
 * goes to Conclude directly with a signature it was given. The steps signal failure by throwing,
 * and Conclude turns that into OnFailed.
 */
#include "game/services/sign-in/MetamaskController.h"

#include "base/Waits.h"
#include "game/foundation/threading/CorvaneCoroutineDispatcher.h"
#include "game/services/sign-in/WalletKitSetup.h"

namespace Brackenvow
{

namespace
{

constexpr std::string_view Tag = "MetamaskController";
constexpr int PreloadPercent = 80;

// Turns a missing answer into an exception, so that Conclude handles it like any other failed
// step.
CurrentUserDto Require(std::optional<CurrentUserDto> user, const char* failure = "Failed to get user data")
{
    if (!user)
        throw std::runtime_error(failure);
    return std::move(*user);
}

} // namespace

void MetamaskController::OnCreate()
{
    if (!_walletKit->IsInitialized())
        StartRoutine(InitializeKit());
}

Task<> MetamaskController::InitializeKit()
{
    co_await _walletKit->InitializeAsync(MakeWalletKitConfig(*_serverData));
    _logger->OnLogInfo(Tag, "The wallet kit is initialised");
}

void MetamaskController::StartLogin()
{
    if (!_walletKit->IsInitialized())
        return;
    // The kit's dialog tells the player that there is no wallet sign-in here. Nothing has failed: it is not set up.
    if (_serverData->WalletKitProjectId.empty())
    {
        _logger->OnLogWarning(Tag, "Wallet sign-in is off, for the server data has no \"walletKitProjectId\". Set it "
                                   "to the id of a WalletConnect project in ServerData.json, under content/data/ or in "
                                   "the data folder, and start the game again: docs/wallet.md has the steps.");
        return _walletKit->OpenModal();
    }
    const CancellationToken token = BeginFlow();
    StartRoutine(Conclude(SignInWithWallet(token), {}, token));
}

void MetamaskController::AnonymousLogin(Reply<const CurrentUserDto&> reply)
{
    if (!_walletKit->IsInitialized())
        return;
    const CancellationToken token = BeginFlow();
    StartRoutine(Conclude(SignInWithDevice(), std::move(reply), token));
}

Task<> MetamaskController::DoSignInAndPreload(std::string address, std::string nonce, std::string signature)
{
    Report(60, SIGNING_IN);
    return Conclude(SignInWithSignature(std::move(address), std::move(nonce), std::move(signature)), {},
                    _loginCts.Token());
}

CancellationToken MetamaskController::BeginFlow()
{
    // A new source for each flow keeps a cancel of an earlier attempt from ending this one.
    _loginCts = {};
    _signingInProgress = true;
    return _loginCts.Token();
}

Task<> MetamaskController::Conclude(Task<CurrentUserDto> signIn, Reply<const CurrentUserDto&> reply,
                                    CancellationToken token)
{
    try
    {
        const CurrentUserDto user = co_await signIn;
        Report(PreloadPercent, LOADING_CREATURES);
        // Cancelling here does not fail the sign-in, since LoginPreload logs the cancellation and
        // carries on. The same token cancelled while the connect dialog is open ends in the catch
        // below and raises OnFailed.
        co_await PreloadCreatureSprites(std::move(token));
        Report(100, COMPLETE);

        // Before the listeners hear of it: the buttons that a sign-in blocks look at the flag when they do.
        _signingInProgress = false;
        reply(user);
        OnCompleted.Raise(user);
    }
    catch (const std::exception& failure)
    {
        _signingInProgress = false;
        _logger->OnLogError(Tag, failure.what());
        OnFailed.Raise(failure.what());
    }
}

Task<CurrentUserDto> MetamaskController::SignInWithDevice()
{
    Report(20, SIGNING_IN);
    co_return Require(co_await _userService->SignInAsync({.DeviceHash = GetDeviceHash()}));
}

Task<CurrentUserDto> MetamaskController::SignInWithWallet(CancellationToken token)
{
    Report(20, CONNECTING_WALLET);
    co_await ConnectWallet(std::move(token));
    Report(40, WALLET_CONNECTED);
    Report(60, SIGNING_IN);

    // Read only now, because an account is sure to be connected only after ConnectWallet has
    // returned.
    const std::string address = _walletKit->AccountAddress();
    const auto [nonce, signature] = co_await _userService->GetAndSignWeb3NonceAsync(address);
    // Otherwise every further attempt would ask the same silent or mistaken wallet, and never show the dialog.
    if (nonce && !signature)
        StartRoutine(_walletKit->DisconnectAsync());
    // A missing nonce fails as well, but leaves the wallet connected. The disconnect above runs as
    // its own routine, so the throw does not wait for it to finish.
    if (!nonce || !signature)
        throw std::runtime_error("nonce or signature is null");
    co_return co_await SignInWithSignature(address, *nonce, *signature);
}

Task<> MetamaskController::ConnectWallet(CancellationToken token)
{
    // An account that is already connected skips the resume, and a resumed session skips the
    // dialog.
    if (_walletKit->IsAccountConnected() || co_await _walletKit->TryResumeSessionAsync())
        co_return;

    _walletKit->OpenModal();
    co_await WaitWhile([this] { return _walletKit->IsModalOpen() && !_walletKit->IsAccountConnected(); },
                       std::move(token));
    // The wait ends either on a connection or on a closed dialog, so this check tells the two
    // apart.
    if (!_walletKit->IsAccountConnected())
        throw std::runtime_error("Modal Closed OR Connection error");
}

Task<CurrentUserDto> MetamaskController::SignInWithSignature(std::string address, std::string nonce,
                                                             std::string signature)
{
    const Web3SignInDto request{.WalletId = address,
                                .ProviderType = "walletconnect",
                                .Signature = signature,
                                .Nonce = nonce,
                                .DeviceHash = GetDeviceHash()};
    // This answer is checked only for being there. The user handed on is the one that
    // GetCurrentAsync fetches afterwards.
    Require(co_await _userService->Web3SignInAsync(request), "Web3 sign-in failed");
    co_return Require(co_await _userService->GetCurrentAsync());
}

Task<> MetamaskController::PreloadCreatureSprites(CancellationToken token)
{
    // The percentage stays at 80 while the text changes, for example from 1/12 to 2/12 as pictures
    // arrive.
    const auto report = [this](const std::string& text) { OnProgress.Raise(PreloadPercent, text, std::nullopt); };
    return _preload.Run(_localizationService->GetText(LOADING_CREATURES), report, std::move(token));
}

void MetamaskController::OnAuthorizedFailed(const std::string& reason)
{
    _signingInProgress = false;
    // The lambda may run after this call has returned, so it copies the reason, which is only a
    // reference here, and holds a pointer to the logger instead of this controller.
    CorvaneCoroutineDispatcher::Enqueue(
        [logger = &*_logger, reason] { logger->OnLogError(Tag, "Authorization failed: " + reason); });
    OnAuthorizationFailed.Raise();
    OnFailed.Raise(reason);
}

void MetamaskController::Report(int percent, std::string_view textKey)
{
    OnProgress.Raise(percent, _localizationService->GetText(textKey), std::nullopt);
}

} // namespace Brackenvow
