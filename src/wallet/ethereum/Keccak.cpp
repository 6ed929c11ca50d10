/*
 * Hashes bytes with Keccak-256, either bare or behind a personal message's prefix.
 */
#include "wallet/ethereum/Keccak.h"

#include <cryptopp/keccak.h>

namespace Brackenvow::Wallet
{

Hash256 Keccak256(ByteView bytes)
{
    Hash256 hash;
    CryptoPP::Keccak_256().CalculateDigest(hash.data(), bytes.data(), bytes.size());
    return hash;
}

Hash256 HashPersonalMessage(std::string_view message)
{
    // The length is in bytes, written in decimal: "hello" is hashed as prefix, "5", "hello".
    return Keccak256(AsBytes("\031Ethereum Signed Message:\n" + std::to_string(message.size()) + std::string(message)));
}

} // namespace Brackenvow::Wallet
