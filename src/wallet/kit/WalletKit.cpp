/*
 * Joins the relay client, the contract service and the state of the connect dialog.
 * InitializeAsync stores the config, creates the client and installs the service, in that order,
 * as each step uses the one before. OpenModal starts Pair, which fills in the URI for the dialog;
 * a connection, a disconnection or a failure ends in CloseModal. Each change to _modal is followed
 * by OnModalChanged.
 */
#include "wallet/kit/WalletKit.h"

#include "wallet/connect/SignClient.h"
#include "wallet/kit/EvmService.h"

namespace Brackenvow::Wallet
{

WalletKit::WalletKit(std::filesystem::path sessionFile) : _sessionFile(std::move(sessionFile)) {}

// Defined here because destroying _signClient needs the complete SignClient, which the header only
// declares.
WalletKit::~WalletKit() = default;

Task<> WalletKit::InitializeAsync(WalletKitConfig config)
{
    if (_isInitialized)
        throw std::logic_error("The wallet kit is initialised already.");
    _config = std::move(config);
    co_await InitializeAsyncCore();
    // Set last, so that a failed initialisation leaves the kit unusable instead of half ready.
    _isInitialized = true;
    OnInitialized.Raise();
}

Task<> WalletKit::InitializeAsyncCore()
{
    Install(std::make_unique<EvmService>(CreateSignClient(), HomeChain()));
    co_return;
}

SignClient& WalletKit::CreateSignClient()
{
    _signClient = std::make_unique<SignClient>(_config, _sessionFile);
    return *_signClient;
}

void WalletKit::Install(std::unique_ptr<IEvmService> evm)
{
    _evm = std::move(evm);
    _connectorEvents += _signClient->OnAccountConnected.Subscribe(this, &WalletKit::CloseModal);
    _connectorEvents += _signClient->OnAccountDisconnected.Subscribe(this, &WalletKit::CloseModal);
    OnAnalyticsEvent.Raise("MODAL_LOADED");
}

std::string WalletKit::AccountAddress() const
{
    // Before initialisation this gives an empty address, so IsAccountConnected can be asked at any
    // time.
    const auto account = _isInitialized ? _signClient->CurrentAccount() : std::nullopt;
    return account ? account->Address : "";
}

Task<bool> WalletKit::TryResumeSessionAsync()
{
    RequireInitialized();
    co_return co_await _signClient->ResumeAsync();
}

Task<> WalletKit::DisconnectAsync()
{
    if (_isInitialized)
        co_await _signClient->DisconnectAsync();
}

IEvmService& WalletKit::Evm()
{
    RequireInitialized();
    return *_evm;
}

void WalletKit::OpenModal()
{
    RequireInitialized();
    if (_modal.IsOpen)
        return;
    _modal = {.IsOpen = true, .LacksProjectId = _config.ProjectId.empty()};
    OnModalChanged.Raise();
    OnModalOpenStateChanged.Raise(true);
    // Asked again because a listener of the events above may have closed the dialog. Without a
    // project id it stays open but pairs with nothing.
    if (_modal.IsOpen && !_modal.LacksProjectId)
        _pairing = Pair();
}

void WalletKit::CloseModal()
{
    if (!_modal.IsOpen)
        return;
    _pairing.Stop();
    // Also drops the pairing URI, so listeners already see an empty, closed dialog.
    _modal = {};
    OnModalChanged.Raise();
    OnModalOpenStateChanged.Raise(false);
}

Task<> WalletKit::Pair()
{
    try
    {
        co_await _signClient->ConnectAsync([this](std::string uri) {
            _modal.PairingUri = std::move(uri);
            OnModalChanged.Raise();
        });
    }
    catch (const std::exception& failure)
    {
        Log::Warning(std::string("No wallet was connected. ") + failure.what());
        CloseModal();
    }
}

void WalletKit::RequireInitialized() const
{
    if (!_isInitialized)
        throw std::logic_error("The wallet kit is not initialised. Await InitializeAsync first.");
}

} // namespace Brackenvow::Wallet
