/*
 * Reads addresses from hexadecimal text and writes them with their checksum.
 */
#include "wallet/ethereum/Address.h"

#include "wallet/ethereum/Keccak.h"

#include <algorithm>

namespace Brackenvow::Wallet
{

std::optional<Address> Address::Parse(std::string_view text)
{
    Address address;
    const auto bytes = text.starts_with("0x") ? FromHex(text.substr(2)) : std::nullopt;
    if (!bytes || bytes->size() != address.Value.size())
        return std::nullopt;
    std::ranges::copy(*bytes, address.Value.begin());
    return address;
}

std::string Address::ToString() const
{
    std::string digits = ToHex(Value);
    // The hash is of the lower-case digits as text, not of the bytes. A letter becomes a capital
    // where the hash digit is 8 or more: "b" over "9" turns into "B", over "7" it stays.
    const std::string checksum = ToHex(Keccak256(AsBytes(digits)));
    for (std::size_t i = 0; i < digits.size(); ++i)
    {
        if (digits[i] >= 'a' && checksum[i] >= '8')
            digits[i] += 'A' - 'a';
    }
    return "0x" + digits;
}

} // namespace Brackenvow::Wallet
