/*
 * Turns bytes into Base64, hexadecimal and percent-escaped text and back. Both Base64 encoders
 * share one bit-packing loop and differ in alphabet and padding, while a single reverse table
 * serves the decoder for both alphabets. Hexadecimal and percent decoding share one reader of
 * digit pairs. A decoder returns none at the first malformed piece and drops what it had decoded;
 * empty text gives an empty result.
 */
#include "base/Encoding.h"

#include <array>
#include <charconv>

namespace Brackenvow
{
namespace
{

constexpr std::string_view Base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view Base64UrlAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// Lies above the largest digit, 63, so it cannot be mistaken for one.
constexpr std::uint8_t NoDigit = 0xFF;

// The reverse of both alphabets, built at compile time. It has an entry for each possible byte, so
// a lookup needs no range check.
constexpr auto Base64Digits = [] {
    std::array<std::uint8_t, 256> digits{};
    digits.fill(NoDigit);
    for (std::uint8_t digit = 0; digit < 64; ++digit)
    {
        digits[static_cast<std::uint8_t>(Base64Alphabet[digit])] = digit;
        digits[static_cast<std::uint8_t>(Base64UrlAlphabet[digit])] = digit;
    }
    return digits;
}();

std::string EncodeBase64(ByteView bytes, std::string_view alphabet)
{
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    unsigned pending = 0;
    int pendingBits = 0;
    for (const std::uint8_t byte : bytes)
    {
        // Bits already written are not cleared. They move up and out of the unsigned value, and
        // the mask keeps them out of the next digit.
        pending = pending << 8 | byte;
        for (pendingBits += 8; pendingBits >= 6; pendingBits -= 6)
            text += alphabet[pending >> (pendingBits - 6) & 63];
    }
    // Two or four bits may remain, and zeros on the right fill them up to six. The byte 0x4D gives
    // 19 from its upper six bits, then 01 becomes 010000, or 16: "TQ".
    if (pendingBits > 0)
        text += alphabet[pending << (6 - pendingBits) & 63];
    return text;
}

// `position` may equal the size, which gives none, but must not exceed it, or `substr` throws.
// Comparing the end pointer rejects pairs such as "4g", where reading stops after one digit.
std::optional<std::uint8_t> HexByteAt(std::string_view text, std::size_t position)
{
    const std::string_view digits = text.substr(position, 2);
    std::uint8_t byte = 0;
    if (digits.size() != 2 || std::from_chars(digits.data(), digits.data() + 2, byte, 16).ptr != digits.data() + 2)
        return std::nullopt;
    return byte;
}

bool IsUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

} // namespace

std::string ToBase64(ByteView bytes)
{
    std::string text = EncodeBase64(bytes, Base64Alphabet);
    // Rounds the length up to a multiple of four, so "TQ" becomes "TQ==".
    text.resize((text.size() + 3) / 4 * 4, '=');
    return text;
}

std::string ToBase64Url(ByteView bytes)
{
    return EncodeBase64(bytes, Base64UrlAlphabet);
}

std::optional<Bytes> FromBase64(std::string_view text)
{
    // Padding is removed only where it completes a group of four. Any other "=" stays in the text
    // and fails the table lookup.
    if (text.size() % 4 == 0 && text.ends_with('='))
        text.remove_suffix(text.ends_with("==") ? 2 : 1);
    // A single character left over carries six bits, too few for a byte.
    if (text.size() % 4 == 1)
        return std::nullopt;

    Bytes bytes;
    bytes.reserve(text.size() * 3 / 4);
    unsigned pending = 0;
    int pendingBits = 0;
    for (const std::uint8_t character : AsBytes(text))
    {
        if (Base64Digits[character] == NoDigit)
            return std::nullopt;
        pending = pending << 6 | Base64Digits[character];
        pendingBits += 6;
        if (pendingBits >= 8)
        {
            pendingBits -= 8;
            // The cast keeps the low eight bits and so cuts off those already written. The two or
            // four filler bits left at the end are not used.
            bytes.push_back(static_cast<std::uint8_t>(pending >> pendingBits));
        }
    }
    return bytes;
}

std::string ToHex(ByteView bytes)
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes)
        text += {digits[byte >> 4], digits[byte & 15]};
    return text;
}

std::optional<Bytes> FromHex(std::string_view text)
{
    Bytes bytes;
    for (std::size_t position = 0; position < text.size(); position += 2)
    {
        // With an odd length the last pair has one digit, so the whole text is refused.
        const auto byte = HexByteAt(text, position);
        if (!byte)
            return std::nullopt;
        bytes.push_back(*byte);
    }
    return bytes;
}

std::string PercentEncode(std::string_view text, std::string_view alsoKept)
{
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string result;
    for (const char c : text)
    {
        // `char` may be signed, and a negative value would index outside the digits. Escaping goes
        // byte by byte, so a UTF-8 "é" becomes "%C3%A9".
        const auto byte = static_cast<std::uint8_t>(c);
        // A percent sign is itself escaped unless `alsoKept` names it; kept, it would read as the
        // start of an escape when decoded.
        if (IsUnreserved(c) || alsoKept.find(c) != alsoKept.npos)
            result += c;
        else
            result += {'%', digits[byte >> 4], digits[byte & 15]};
    }
    return result;
}

std::optional<std::string> PercentDecode(std::string_view text)
{
    std::string result;
    for (std::size_t position = 0; position < text.size(); ++position)
    {
        if (text[position] != '%')
        {
            result += text[position];
            continue;
        }
        const auto byte = HexByteAt(text, position + 1);
        if (!byte)
            return std::nullopt;
        result += static_cast<char>(*byte);
        // Skips the two digits, and the loop steps over the percent sign.
        position += 2;
    }
    return result;
}

} // namespace Brackenvow
