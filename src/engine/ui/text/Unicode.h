#pragma once

#include <string>
#include <string_view>

namespace Brackenvow::Unicode
{
/// Reads UTF-8. Each malformed sequence becomes one replacement character.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

/// Re-casing of UTF-8 text in any script, whatever the locale of the process.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpperFirst(std::string_view text);
} // namespace Brackenvow::Unicode
