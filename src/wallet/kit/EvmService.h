#pragma once

#include "wallet/kit/IEvmService.h"
#include "wallet/kit/WalletKitConfig.h"

namespace Brackenvow::Wallet
{

class SignClient;
struct Account;

/// Signs and sends through the wallet, and estimates at the chain's node. A session that is only stored is taken up
/// first. The kit owns it. Main thread only.
class EvmService : public IEvmService
{
public:
    /// `chain` is where the game's contracts are.
    EvmService(SignClient& signClient, Chain chain) : _signClient(signClient), _chain(std::move(chain)) {}

    Task<std::string> SignMessageAsync(std::string message) override;
    Task<std::uint64_t> EstimateGasAsync(ContractCall call) override;
    Task<std::string> WriteContractAsync(ContractCall call, std::uint64_t gasLimit) override;

private:
    Task<Account> Signer();
    Task<std::string> Sender();

    SignClient& _signClient;
    const Chain _chain;
};

} // namespace Brackenvow::Wallet
