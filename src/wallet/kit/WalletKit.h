#pragma once

#include "wallet/kit/IWalletKit.h"

namespace Brackenvow::Wallet
{

/// The kit without a relay: it initialises, so that the device sign-in can start, but no wallet can connect.
class WalletKit final : public IWalletKit, private IEvmService
{
public:
    Task<> InitializeAsync(WalletKitConfig) override
    {
        _isInitialized = true;
        OnInitialized.Raise();
        co_return;
    }

    bool IsInitialized() const override { return _isInitialized; }
    bool IsAccountConnected() const override { return false; }
    std::string AccountAddress() const override { return {}; }
    Task<bool> TryResumeSessionAsync() override { co_return false; }
    Task<> DisconnectAsync() override { co_return; }
    void OpenModal() override {}
    void CloseModal() override {}
    bool IsModalOpen() const override { return false; }
    IEvmService& Evm() override { return *this; }

private:
    template <class T>
    static Task<T> Refuse()
    {
        throw std::runtime_error("No wallet is connected.");
        co_return {};
    }

    Task<std::string> SignMessageAsync(std::string) override { return Refuse<std::string>(); }
    Task<std::uint64_t> EstimateGasAsync(ContractCall) override { return Refuse<std::uint64_t>(); }
    Task<std::string> WriteContractAsync(ContractCall, std::uint64_t) override { return Refuse<std::string>(); }

    bool _isInitialized = false;
};

} // namespace Brackenvow::Wallet
