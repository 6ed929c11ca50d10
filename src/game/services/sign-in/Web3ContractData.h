#pragma once

#include "wallet/kit/IEvmService.h"

#include <boost/describe/class.hpp>

namespace Brackenvow
{

/// The coin's token contract in one deployment.
struct Web3ContractData
{
    /// Has the connected wallet allow the game to spend `amount` of the token's smallest unit. Gives the transaction.
    Task<std::string> ApproveLimitAsync(Wallet::IEvmService& evm, std::string amount) const;

    std::string ContractAddress;
    std::string ContractABI;
    /// The game's own address, which does the spending.
    std::string SenderAddress;
};
BOOST_DESCRIBE_STRUCT(Web3ContractData, (), (ContractAddress, ContractABI, SenderAddress))

} // namespace Brackenvow
