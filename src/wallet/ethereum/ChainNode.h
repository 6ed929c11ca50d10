#pragma once

#include "base/Cancellation.h"

#include <cstdint>
#include <string>

namespace Brackenvow::Wallet
{

/// A chain's JSON-RPC address. Every call blocks, and throws if the node cannot be reached or refuses. Any thread.
struct ChainNode
{
    /// For a transaction that carries no value.
    std::uint64_t EstimateGas(const std::string& from, const std::string& to, const std::string& data,
                              const CancellationToken& token) const;

    /// The amount, in decimal digits, that a call returns in the latest block.
    std::string ReadAmount(const std::string& contract, const std::string& data, const CancellationToken& token) const;

    /// How many of the transactions that an account has sent are in a block.
    std::int64_t CountTransactions(const std::string& account, const CancellationToken& token) const;

    std::string RpcUrl;
};

} // namespace Brackenvow::Wallet
