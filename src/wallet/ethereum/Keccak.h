#pragma once

#include "base/Encoding.h"

#include <array>

namespace Brackenvow::Wallet
{

using Hash256 = std::array<std::uint8_t, 32>;

/// Ethereum's hash, whose padding differs from that of SHA3-256.
Hash256 Keccak256(ByteView bytes);

/// What "personal_sign" signs: the message behind a prefix that no transaction can start with (EIP-191).
Hash256 HashPersonalMessage(std::string_view message);

} // namespace Brackenvow::Wallet
