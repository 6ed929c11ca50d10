/*
 * Builds the token from dot-joined base64url segments: a header, the claims and a signature. The
 * issuer claim spells out the public half of the identity key in base 58, and the same identity
 * signs, so the signature can be checked from the token alone.
 */
#include "wallet/connect/RelayToken.h"

#include "base/JsonValue.h"

namespace Brackenvow::Wallet
{

namespace
{

constexpr std::int64_t LifetimeSeconds = 24 * 60 * 60;

/// For a number whose first byte is not zero.
std::string ToBase58(ByteView number)
{
    constexpr std::string_view Alphabet = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";
    std::vector<std::size_t> digits; // least significant first
    for (std::size_t carry : number)
    {
        // Multiplies the number so far by 256 and adds the byte, one base-58 digit at a time.
        // Bytes 1, 0 give digits {1}, then 256 = 4 * 58 + 24, so {24, 4}, which reads "5R". A
        // leading zero byte would leave no digit behind.
        for (std::size_t place = 0; place < digits.size() || carry != 0; ++place)
        {
            if (place == digits.size())
                digits.push_back(0);
            carry += digits[place] * 256;
            digits[place] = carry % Alphabet.size();
            carry /= Alphabet.size();
        }
    }
    std::string text;
    for (const std::size_t digit : digits)
        text.insert(text.begin(), Alphabet[digit]);
    return text;
}

std::string DidKeyOf(const Key& identity)
{
    Bytes tagged{0xed, 0x01}; // the multicodec of an Ed25519 public key
    const Key publicKey = IdentityKeyOf(identity);
    tagged.insert(tagged.end(), publicKey.begin(), publicKey.end());
    return "did:key:z" + ToBase58(tagged);
}

std::string Segment(std::vector<JsonMember> members)
{
    return ToBase64Url(AsBytes(JsonValue::Object(std::move(members)).Dump()));
}

} // namespace

std::string MakeRelayToken(const Key& identity, const std::string& relayUrl, std::int64_t unixTime)
{
    const std::string claims = Segment({{"alg", "EdDSA"}, {"typ", "JWT"}}) + '.' +
                               Segment({{"iss", DidKeyOf(identity)},
                                        {"sub", ToHex(RandomKey())},
                                        {"aud", relayUrl},
                                        {"iat", unixTime},
                                        {"exp", unixTime + LifetimeSeconds}});
    // The signature covers the encoded text, dot included, so `claims` must go out exactly as it
    // was signed.
    return claims + '.' + ToBase64Url(SignAsIdentity(identity, claims));
}

} // namespace Brackenvow::Wallet
