#pragma once

#include "base/Task.h"

#include <cstdint>
#include <string>

namespace Brackenvow::Wallet
{

/// One call of a contract's method. Addresses are hexadecimal and integers decimal, of any width.
struct ContractCall
{
    std::string ContractAddress;
    /// The contract's interface, as JSON.
    std::string Abi;
    std::string Method;
    std::vector<std::string> Arguments;
};

/// What the connected account can do on its chain. Each task fails if the wallet declines or is not there.
/// Main thread only.
class IEvmService
{
public:
    virtual ~IEvmService() = default;

    /// The signature of a personal message, in hexadecimal.
    virtual Task<std::string> SignMessageAsync(std::string message) = 0;

    /// For the call with no value attached.
    virtual Task<std::uint64_t> EstimateGasAsync(ContractCall call) = 0;

    /// The transaction's hash.
    virtual Task<std::string> WriteContractAsync(ContractCall call, std::uint64_t gasLimit) = 0;
};

/// `tokens` in the smallest unit of a token of 18 decimal places.
inline std::string ToWei(std::uint64_t tokens)
{
    return tokens == 0 ? "0" : std::to_string(tokens) + std::string(18, '0');
}

} // namespace Brackenvow::Wallet
