#pragma once

#include "base/Decimal.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text as the backend and the screens expect it, whatever the device's locale. Case is that of ASCII letters.

namespace Brackenvow
{

/// "True" or "False", as flags stand in URLs and log lines.
std::string_view FormatBool(bool value);

/// The shortest text that reads back as the value: "100", "0.1", "1E+21", "NaN", "Infinity", "-Infinity".
std::string FormatNumber(double value);
std::string FormatNumber(float value);

/// Rounded to a whole number, with commas between the thousands: "1,500".
std::string FormatGrouped(const Decimal& value);

/// The whole text as an integer or a real; none when it is anything else or does not fit.
template <class Number>
std::optional<Number> TryParseNumber(std::string_view text)
{
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// The part of the text between its leading and trailing white space.
std::string_view Trim(std::string_view text);
/// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

/// A random 128-bit identifier in its 36-character hyphenated lower-case form.
std::string NewGuid();

} // namespace Brackenvow
