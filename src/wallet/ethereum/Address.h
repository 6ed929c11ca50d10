#pragma once

#include "base/Encoding.h"

#include <array>

namespace Brackenvow::Wallet
{

/// An Ethereum account or contract.
struct Address
{
    /// "0x" and 40 hexadecimal digits in any case; none for other text. The checksum is not verified.
    static std::optional<Address> Parse(std::string_view text);

    /// With the checksum in its letter case (EIP-55).
    std::string ToString() const;

    auto operator<=>(const Address&) const = default;

    std::array<std::uint8_t, 20> Value{};
};

} // namespace Brackenvow::Wallet
