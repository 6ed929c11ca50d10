#pragma once

#include "wallet/ethereum/Address.h"

// Personal messages. A signature is "0x" and 65 bytes in hexadecimal: r, s and v. Any thread may call these.

namespace Brackenvow::Wallet
{

/// The account that signed; none for a malformed signature. A signature of another message gives another account.
std::optional<Address> RecoverPersonalSigner(std::string_view message, std::string_view signature);

/// The secret of one account.
class PrivateKey
{
public:
    /// Throws std::invalid_argument unless these are the 32 bytes of a valid key.
    explicit PrivateKey(ByteView secret);

    Address GetAddress() const;
    std::string SignPersonalMessage(std::string_view message) const;

private:
    std::array<std::uint8_t, 32> _secret{};
};

} // namespace Brackenvow::Wallet
