#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Bytes as text and back. Every decoder gives none for malformed text.

namespace Brackenvow
{

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string ToBase64(ByteView bytes);
/// The URL-safe alphabet, without padding.
std::string ToBase64Url(ByteView bytes);
/// Takes either alphabet, padded or not.
std::optional<Bytes> FromBase64(std::string_view text);

/// Lower case, without a prefix.
std::string ToHex(ByteView bytes);
std::optional<Bytes> FromHex(std::string_view text);

/// Escapes every byte but letters, digits, "-._~" and those in `alsoKept`, with upper-case digits.
std::string PercentEncode(std::string_view text, std::string_view alsoKept = {});
/// A plus sign stays a plus sign.
std::optional<std::string> PercentDecode(std::string_view text);

} // namespace Brackenvow
