#pragma once

#include "wallet/connect/Keys.h"

namespace Brackenvow::Wallet
{

/// The signed JSON web token with which the holder of `identity` may use a relay for a day from `unixTime`.
std::string MakeRelayToken(const Key& identity, const std::string& relayUrl, std::int64_t unixTime);

} // namespace Brackenvow::Wallet
