/*
 * Estimates the gas of the token's approve call, then sends the same call with a fixed margin on
 * top: an estimate of 46000 goes out as 146000.
 */
#include "game/services/sign-in/Web3ContractData.h"

namespace Brackenvow
{

namespace
{
constexpr std::uint64_t GasMargin = 100000;
}

Task<std::string> Web3ContractData::ApproveLimitAsync(Wallet::IEvmService& evm, std::string amount) const
{
    const Wallet::ContractCall call{ContractAddress, ContractABI, "approve", {SenderAddress, std::move(amount)}};
    const std::uint64_t gas = co_await evm.EstimateGasAsync(call);
    co_return co_await evm.WriteContractAsync(call, gas + GasMargin);
}

} // namespace Brackenvow
