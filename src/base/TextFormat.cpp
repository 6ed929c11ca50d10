/*
 * Formats flags, numbers and identifiers as text and does small string edits. Letter case is
 * changed by ASCII arithmetic and reals are written by `std::to_chars`, so neither depends on the
 * locale. `Trim` returns a view into its argument, which must outlive it; the other edits return
 * strings of their own.
 */
#include "base/TextFormat.h"

#include "base/Encoding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace Brackenvow
{
namespace
{

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

template <class Real>
std::string FormatReal(Real value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";

    const double size = std::abs(static_cast<double>(value));
    // Zero and sizes from 0.00001 up to but not including 1e15 are written in full; 1e21 lies
    // outside and becomes 1e+21, which the upper-casing below turns into 1E+21.
    const bool plain = size == 0 || (size >= 1e-5 && size < 1e15);
    std::array<char, 48> buffer{};
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format);
    return ToUpper({buffer.data(), written.ptr});
}

} // namespace

std::string_view FormatBool(bool value)
{
    return value ? "True" : "False";
}

std::string FormatNumber(double value)
{
    return FormatReal(value);
}

std::string FormatNumber(float value)
{
    return FormatReal(value);
}

std::string FormatGrouped(const Decimal& value)
{
    std::string text = value.Round().ToString();
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Commas go in from the right, so the positions still to come do not shift: 1234567 gets one
    // at 4, then one at 1, and reads 1,234,567. The sign is not counted as a digit, so -150 gets
    // none.
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3)
        text.insert(end - 3, 1, ',');
    return text;
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right)
{
    return std::ranges::equal(left, right, {}, Lower, Lower);
}

std::string ToLower(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == text.npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    // Each round cuts off one piece with its separator, and the rest is added after the loop. An
    // empty text therefore gives one empty piece, not an empty list.
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator))
    {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with)
{
    std::string result;
    // The search goes on behind each match, so inserted text is not searched again and replacing
    // "a" with "aa" ends. An empty `what` would match at 0 forever; it leaves the text as it is.
    for (auto at = text.find(what); at != text.npos && !what.empty(); at = text.find(what))
    {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return result.append(text);
}

std::string NewGuid()
{
    std::random_device entropy;
    std::array<std::uint8_t, 16> bytes{};
    std::ranges::generate(bytes, [&] { return static_cast<std::uint8_t>(entropy()); });
    bytes[6] = (bytes[6] & 0x0F) | 0x40; // version 4
    bytes[8] = (bytes[8] & 0x3F) | 0x80; // the standard variant

    std::string text = ToHex(bytes);
    // The positions count the hyphens put in before them, which splits the 32 digits into
    // 8-4-4-4-12.
    for (const std::size_t position : {8u, 13u, 18u, 23u})
        text.insert(position, 1, '-');
    return text;
}

} // namespace Brackenvow
