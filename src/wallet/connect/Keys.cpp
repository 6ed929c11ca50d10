/*
 * Makes and agrees on keys, seals messages with ChaCha20-Poly1305 and signs with Ed25519, all
 * through OpenSSL. AgreeOnKey turns one's own secret and a peer's public key into a shared key,
 * TopicOf hashes such a key into a relay topic, and SealEnvelope and OpenEnvelope use it for the
 * messages there. OpenSSL's failures go through Check and throw, except a tag that does not match,
 * for which OpenEnvelope returns nothing.
 */
#include "wallet/connect/Keys.h"

#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Brackenvow::Wallet
{

namespace
{

// An envelope is its type, a nonce, the enciphered message and its tag.
constexpr std::uint8_t EnvelopeType = 0;
constexpr int NonceBytes = 12;
// Type and nonce fill bytes 0 to 12, so the message starts at 13; one of 5 bytes makes an envelope
// of 13 + 5 + 16 = 34.
constexpr int HeaderBytes = 1 + NonceBytes;
constexpr int TagBytes = 16;
constexpr std::size_t SignatureBytes = 64;

void Check(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("A cryptographic operation of the wallet connection failed.");
}

template <class T>
auto Own(T* object, void (*release)(T*))
{
    Check(object != nullptr);
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

auto PrivateKey(int curve, const Key& secret)
{
    return Own(EVP_PKEY_new_raw_private_key(curve, nullptr, secret.data(), secret.size()), EVP_PKEY_free);
}

Key PublicKey(int curve, const Key& secret)
{
    Key key;
    std::size_t size = key.size();
    Check(EVP_PKEY_get_raw_public_key(PrivateKey(curve, secret).get(), key.data(), &size) > 0);
    return key;
}

Key Derive(EVP_PKEY_CTX* context)
{
    Key key;
    std::size_t size = key.size();
    Check(EVP_PKEY_derive(context, key.data(), &size) > 0);
    return key;
}

auto Cipher(const Key& key, const std::uint8_t* nonce, bool seals)
{
    auto cipher = Own(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Check(EVP_CipherInit_ex(cipher.get(), EVP_chacha20_poly1305(), nullptr, key.data(), nonce, seals) > 0);
    return cipher;
}

} // namespace

Key RandomKey()
{
    Key key;
    Check(RAND_priv_bytes(key.data(), key.size()) > 0);
    return key;
}

std::optional<Key> KeyFromHex(std::string_view text)
{
    Key key;
    const auto bytes = FromHex(text);
    if (!bytes || bytes->size() != key.size())
        return std::nullopt;
    std::ranges::copy(*bytes, key.begin());
    return key;
}

std::string TopicOf(const Key& key)
{
    // A digest can be shown to the relay without giving the key away, and both holders of the key
    // reach the same topic.
    std::array<std::uint8_t, SHA256_DIGEST_LENGTH> digest;
    Check(SHA256(key.data(), key.size(), digest.data()) != nullptr);
    return ToHex(digest);
}

Key AgreementKeyOf(const Key& secret)
{
    return PublicKey(EVP_PKEY_X25519, secret);
}

Key AgreeOnKey(const Key& secret, const Key& peerPublicKey)
{
    const auto peer =
        Own(EVP_PKEY_new_raw_public_key(EVP_PKEY_X25519, nullptr, peerPublicKey.data(), peerPublicKey.size()),
            EVP_PKEY_free);
    const auto exchange = Own(EVP_PKEY_CTX_new(PrivateKey(EVP_PKEY_X25519, secret).get(), nullptr), EVP_PKEY_CTX_free);
    Check(EVP_PKEY_derive_init(exchange.get()) > 0 && EVP_PKEY_derive_set_peer(exchange.get(), peer.get()) > 0);
    const Key shared = Derive(exchange.get());

    // The raw result of the exchange is not evenly random, so HKDF with SHA-256 turns it into the
    // key. No salt or info is set; the peer must do the same to get an equal key.
    const auto hkdf = Own(EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr), EVP_PKEY_CTX_free);
    Check(EVP_PKEY_derive_init(hkdf.get()) > 0 && EVP_PKEY_CTX_set_hkdf_md(hkdf.get(), EVP_sha256()) > 0 &&
          EVP_PKEY_CTX_set1_hkdf_key(hkdf.get(), shared.data(), shared.size()) > 0);
    return Derive(hkdf.get());
}

std::string SealEnvelope(const Key& key, std::string_view message)
{
    Bytes envelope(HeaderBytes + message.size() + TagBytes);
    std::uint8_t* const nonce = &envelope[1];
    std::uint8_t* const tag = &envelope[HeaderBytes + message.size()];
    envelope[0] = EnvelopeType;
    // A nonce must not repeat under one key, so every envelope draws a new one.
    Check(RAND_bytes(nonce, NonceBytes) > 0);

    const auto cipher = Cipher(key, nonce, /*seals=*/true);
    int written = 0;
    // The cipher adds no padding, so Final writes nothing and the space at `tag` is free for the
    // tag, which can be read only after Final.
    Check(EVP_CipherUpdate(cipher.get(), &envelope[HeaderBytes], &written, AsBytes(message).data(),
                           static_cast<int>(message.size())) > 0 &&
          EVP_CipherFinal_ex(cipher.get(), tag, &written) > 0 &&
          EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_AEAD_GET_TAG, TagBytes, tag) > 0);
    return ToBase64(envelope);
}

std::optional<std::string> OpenEnvelope(const Key& key, std::string_view envelope)
{
    Bytes bytes = FromBase64(envelope).value_or(Bytes());
    // Text that is not Base64 has become empty and fails here too. The least that passes is 29
    // bytes, which hold an empty message.
    if (bytes.size() < HeaderBytes + TagBytes || bytes[0] != EnvelopeType)
        return std::nullopt;
    const std::span message = std::span(bytes).subspan(HeaderBytes, bytes.size() - HeaderBytes - TagBytes);
    std::uint8_t* const tag = message.data() + message.size();

    const auto cipher = Cipher(key, &bytes[1], /*seals=*/false);
    int written = 0;
    // Deciphers in place. The tag must be set before Final, which compares it.
    Check(EVP_CipherUpdate(cipher.get(), message.data(), &written, message.data(), static_cast<int>(message.size())) >
              0 &&
          EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_AEAD_SET_TAG, TagBytes, tag) > 0);
    // Until this succeeds the text may be forged, so nothing of it is handed out.
    if (EVP_CipherFinal_ex(cipher.get(), tag, &written) <= 0)
        return std::nullopt;
    return std::string(AsText(message));
}

Key IdentityKeyOf(const Key& secret)
{
    return PublicKey(EVP_PKEY_ED25519, secret);
}

Bytes SignAsIdentity(const Key& secret, std::string_view message)
{
    const auto key = PrivateKey(EVP_PKEY_ED25519, secret);
    const auto signer = Own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Bytes signature(SignatureBytes);
    std::size_t size = signature.size();
    // Ed25519 does its own hashing, so no digest is named and the message goes in whole, in one
    // call.
    Check(EVP_DigestSignInit(signer.get(), nullptr, nullptr, nullptr, key.get()) > 0 &&
          EVP_DigestSign(signer.get(), signature.data(), &size, AsBytes(message).data(), message.size()) > 0);
    return signature;
}

} // namespace Brackenvow::Wallet
