#pragma once

#include "base/Encoding.h"

#include <array>

// The cryptography of WalletConnect. A key is a secret: never log one, nor a pairing URI, which holds one.
namespace Brackenvow::Wallet
{

using Key = std::array<std::uint8_t, 32>;

Key RandomKey();
std::optional<Key> KeyFromHex(std::string_view text);

/// Where on the relay the messages sealed with `key` are exchanged.
std::string TopicOf(const Key& key);

/// The X25519 public key that is offered to a peer.
Key AgreementKeyOf(const Key& secret);

/// The key that the peer derives too. Throws for a public key that would make it guessable.
Key AgreeOnKey(const Key& secret, const Key& peerPublicKey);

/// An envelope of type 0, in Base64.
std::string SealEnvelope(const Key& key, std::string_view message);

/// None unless the envelope is whole and was sealed with `key`.
std::optional<std::string> OpenEnvelope(const Key& key, std::string_view envelope);

/// The Ed25519 public key and signature by which the relay knows a client.
Key IdentityKeyOf(const Key& secret);
Bytes SignAsIdentity(const Key& secret, std::string_view message);

} // namespace Brackenvow::Wallet
