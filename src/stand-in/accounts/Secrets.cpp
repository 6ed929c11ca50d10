#include "stand-in/accounts/Secrets.h"

#include "base/Encoding.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace Brackenvow::StandIn
{

std::string NewSecret()
{
    std::array<std::uint8_t, 32> bytes;
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("The system has no randomness to give.");
    return ToHex(bytes);
}

std::string HashSecret(std::string_view secret)
{
    std::array<std::uint8_t, SHA256_DIGEST_LENGTH> hash;
    if (!SHA256(AsBytes(secret).data(), secret.size(), hash.data()))
        throw std::runtime_error("Could not hash a secret.");
    return ToHex(hash);
}

} // namespace Brackenvow::StandIn
