#pragma once

#include "shared-data/progression/ArgumentError.h"

#include <string_view>
#include <vector>

namespace Brackenvow::EthereumHelper
{

/// "0x" and 40 hexadecimal digits. The checksum in their letter case is not verified.
bool ValidateEthereumAddress(std::string_view address);

/// The first of the wallets. Throws ArgumentError when there is none or it is no address.
std::string GetEthereumAddress(const std::vector<std::string>& cryptoWallets);

} // namespace Brackenvow::EthereumHelper
