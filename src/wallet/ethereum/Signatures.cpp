/*
 * Signs personal messages on the secp256k1 curve and recovers the signer's address from a
 * signature. Both directions hash the text with HashPersonalMessage and share one layout, 64
 * compact bytes and then v, so a signature from SignPersonalMessage leads RecoverPersonalSigner
 * back to the address that GetAddress gives.
 */
#include "wallet/ethereum/Signatures.h"

#include "wallet/ethereum/Keccak.h"

#include <secp256k1_recovery.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Brackenvow::Wallet
{

namespace
{

constexpr std::size_t SignatureSize = 65;
/// v is the recovery id plus this, though some wallets send the bare id.
constexpr int RecoveryOffset = 27;

const secp256k1_context* Context()
{
    // Built once, on first use; the language makes that initialisation thread-safe.
    static const std::unique_ptr<secp256k1_context, void (*)(secp256k1_context*)> context(
        secp256k1_context_create(SECP256K1_CONTEXT_NONE), secp256k1_context_destroy);
    return context.get();
}

Address AddressOf(const secp256k1_pubkey& key)
{
    std::array<std::uint8_t, 65> point;
    std::size_t size = point.size();
    secp256k1_ec_pubkey_serialize(Context(), point.data(), &size, &key, SECP256K1_EC_UNCOMPRESSED);

    // The first byte only marks the point as uncompressed and is no part of what Ethereum hashes.
    // The hash's tail is the address.
    const Hash256 hash = Keccak256(ByteView(point).subspan(1));
    Address address;
    std::ranges::copy(ByteView(hash).last(address.Value.size()), address.Value.begin());
    return address;
}

} // namespace

std::optional<Address> RecoverPersonalSigner(std::string_view message, std::string_view signature)
{
    const auto bytes = signature.starts_with("0x") ? FromHex(signature.substr(2)) : std::nullopt;
    if (!bytes || bytes->size() != SignatureSize)
        return std::nullopt;

    // 27 and 28 become 0 and 1, while a bare 0 or 1 stays as it is.
    const int id = bytes->back() >= RecoveryOffset ? bytes->back() - RecoveryOffset : bytes->back();
    secp256k1_ecdsa_recoverable_signature parsed;
    secp256k1_pubkey key;
    // The id is checked first because the library, by default, aborts the process on one outside 0
    // to 3.
    if (id > 1 || !secp256k1_ecdsa_recoverable_signature_parse_compact(Context(), &parsed, bytes->data(), id) ||
        !secp256k1_ecdsa_recover(Context(), &key, &parsed, HashPersonalMessage(message).data()))
        return std::nullopt;
    return AddressOf(key);
}

PrivateKey::PrivateKey(ByteView secret)
{
    // The size comes first, since the library reads 32 bytes whatever the view holds. It then
    // refuses zero and anything not below the curve's order.
    if (secret.size() != _secret.size() || !secp256k1_ec_seckey_verify(Context(), secret.data()))
        throw std::invalid_argument("That is not a private key.");
    std::ranges::copy(secret, _secret.begin());
}

Address PrivateKey::GetAddress() const
{
    secp256k1_pubkey key;
    if (!secp256k1_ec_pubkey_create(Context(), &key, _secret.data()))
        throw std::runtime_error("Could not derive the public key.");
    return AddressOf(key);
}

std::string PrivateKey::SignPersonalMessage(std::string_view message) const
{
    secp256k1_ecdsa_recoverable_signature signature;
    // Without a nonce function the library derives the nonce from key and hash, so the same
    // message gives the same signature.
    if (!secp256k1_ecdsa_sign_recoverable(Context(), &signature, HashPersonalMessage(message).data(), _secret.data(),
                                          nullptr, nullptr))
        throw std::runtime_error("Could not sign the message.");

    std::array<std::uint8_t, SignatureSize> bytes;
    int id = 0;
    secp256k1_ecdsa_recoverable_signature_serialize_compact(Context(), bytes.data(), &id, &signature);
    bytes.back() = static_cast<std::uint8_t>(id + RecoveryOffset);
    return "0x" + ToHex(bytes);
}

} // namespace Brackenvow::Wallet
