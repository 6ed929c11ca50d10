/*
 * Checks the form of wallet addresses and picks the first of a list.
 */
#include "shared-data/progression/EthereumHelper.h"

#include "base/Encoding.h"

namespace Brackenvow::EthereumHelper
{

bool ValidateEthereumAddress(std::string_view address)
{
    // The prefix takes 2 of the 42 characters; an uppercase 0X is refused.
    return address.size() == 42 && address.starts_with("0x") && FromHex(address.substr(2));
}

std::string GetEthereumAddress(const std::vector<std::string>& cryptoWallets)
{
    // Testing for an empty list first keeps front() valid.
    if (cryptoWallets.empty() || !ValidateEthereumAddress(cryptoWallets.front()))
        throw ArgumentError("Ethereum address contains invalid characters.", "EthereumAddress");
    return cryptoWallets.front();
}

} // namespace Brackenvow::EthereumHelper
