/*
 * Plays both the wallet kit and its EVM service in a single object, so Evm returns the object
 * itself. A test sets the public flags to decide what the owner does and reads Writes to see what
 * was asked. Messages are signed with a real key, but a contract call is only recorded and
 * answered with a fixed hash. Signing and pondering wait for frames, so the engine must keep
 * stepping for them to finish.
 */
#pragma once

#include "base/Waits.h"
#include "wallet/ethereum/Signatures.h"
#include "wallet/kit/IWalletKit.h"

namespace Brackenvow::Testing
{

/// A wallet with a real key, whose owner does as the test says.
class ScriptedWallet final : public Wallet::IWalletKit, public Wallet::IEvmService
{
public:
    // Set to true only by the test; opening the dialog does not connect. DisconnectAsync clears
    // it.
    bool IsConnected = false;
    bool Declines = false;
    /// The owner reads a request to write for as long as this holds.
    bool Ponders = false;
    Wallet::WalletKitConfig Config;
    // Filled before the owner answers, so declined requests are counted too.
    std::vector<std::pair<Wallet::ContractCall, std::uint64_t>> Writes;

    Task<> InitializeAsync(Wallet::WalletKitConfig config) override
    {
        Config = std::move(config);
        _isInitialized = true;
        co_return;
    }

    bool IsInitialized() const override { return _isInitialized; }
    bool IsAccountConnected() const override { return IsConnected; }
    std::string AccountAddress() const override { return _key.GetAddress().ToString(); }
    Task<bool> TryResumeSessionAsync() override { co_return false; }
    void OpenModal() override { _isModalOpen = true; }
    void CloseModal() override { _isModalOpen = false; }
    bool IsModalOpen() const override { return _isModalOpen; }
    IEvmService& Evm() override { return *this; }

    Task<> DisconnectAsync() override
    {
        IsConnected = false;
        co_return;
    }

    Task<std::string> SignMessageAsync(std::string message) override
    {
        co_await NextFrame();
        if (Declines)
            throw std::runtime_error("User rejected.");
        co_return _key.SignPersonalMessage(message);
    }

    Task<std::uint64_t> EstimateGasAsync(Wallet::ContractCall) override { co_return 46000; }

    Task<std::string> WriteContractAsync(Wallet::ContractCall call, std::uint64_t gasLimit) override
    {
        Writes.emplace_back(std::move(call), gasLimit);
        // Declines is read after this wait, so a test can still change the answer while the owner
        // ponders.
        while (Ponders)
            co_await NextFrame();
        if (Declines)
            throw std::runtime_error("User rejected.");
        co_return "0x01";
    }

private:
    Wallet::PrivateKey _key{Bytes(32, 7)};
    bool _isInitialized = false;
    bool _isModalOpen = false;
};

} // namespace Brackenvow::Testing
