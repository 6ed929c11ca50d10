/*
 * Does decimal arithmetic on 256-bit integers and fits the result back into 96 bits. Sums,
 * products, rounding and parsing each build a Wide, an integer with a scale, and Narrow then drops
 * as few places as it can. Where even the whole part does not fit, parsing gives none and
 * arithmetic saturates. Conversion from and to double goes through text.
 */
#include "base/Decimal.h"

#include "base/TextFormat.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Brackenvow
{
namespace
{

using Integer = boost::multiprecision::int256_t;

// Enough digits to round correctly, and few enough for an Integer.
constexpr int MaxWideDigits = 70;
// The range is symmetric, so negating a number within it cannot leave it.
constexpr Integer MaxUnits = (Integer(1) << 96) - 1;

Integer PowerOfTen(int exponent)
{
    return pow(Integer(10), static_cast<unsigned>(exponent));
}

// Rounds the magnitude and puts the sign back, so both signs round alike. Twice the remainder is
// compared with the divisor to find a half without fractions: dropping one digit of 125 leaves 12
// with half to even, else 13.
Integer DropDigits(const Integer& units, int count, bool halfToEven)
{
    // Values here have at most 70 digits, so dropping more leaves less than a tenth, which rounds
    // to 0. It also keeps the power of ten within an Integer.
    if (count > MaxWideDigits)
        return 0;
    const Integer divisor = PowerOfTen(count);
    Integer kept = abs(units) / divisor;
    const Integer twiceTheRest = abs(units) % divisor * 2;
    if (twiceTheRest > divisor || (twiceTheRest == divisor && (!halfToEven || kept % 2 != 0)))
        ++kept;
    return units < 0 ? -kept : kept;
}

// True for empty text, which the caller has to rule out itself.
bool IsDigits(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

/// An intermediate result, which may have more digits than a Decimal holds.
struct Decimal::Wide
{
    Integer Value;
    int Scale = 0;

    static Integer AtScale(const Decimal& number, int scale)
    {
        return Integer(number._units) * PowerOfTen(scale - number._scale);
    }

    std::optional<Decimal> Narrow() const
    {
        // Each attempt rounds the original value anew. Rounding in stages would turn 1.45 into 1.5
        // and then 2 instead of 1. The size is tested after rounding, since a carry can push the
        // number over the limit.
        for (int dropped = std::max(Scale - MaxScale, 0); dropped <= Scale; ++dropped)
        {
            const Integer units = DropDigits(Value, dropped, /*halfToEven=*/true);
            if (abs(units) > MaxUnits)
                continue;
            Decimal result;
            result._units = static_cast<Units>(units);
            result._scale = Scale - dropped;
            return result;
        }
        return std::nullopt;
    }

    // Scale 0 and a magnitude of exactly MaxUnits always fit, so Narrow has a value here.
    static Decimal Bound(bool negative) { return *Wide{negative ? -MaxUnits : MaxUnits}.Narrow(); }

    Decimal Saturated() const
    {
        const auto result = Narrow();
        return result ? *result : Bound(Value < 0);
    }
};

std::optional<Decimal> Decimal::TryParse(std::string_view text)
{
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);

    // Counts the places after the point, and is negative while zeros are still owed at the end.
    // "1.5e3" gives the digits 15 and scale -3 + 1 = -2, hence 1500. The wide type lets any int
    // exponent be negated.
    long long scale = 0;
    if (const auto mark = text.find_first_of("eE"); mark != text.npos)
    {
        const auto exponent = TryParseNumber<int>(text.substr(mark + 1));
        if (!exponent)
            return std::nullopt;
        scale -= *exponent;
        text = text.substr(0, mark);
    }

    std::string digits(text);
    if (const auto point = digits.find('.'); point != digits.npos)
    {
        digits.erase(point, 1);
        scale += static_cast<long long>(digits.size() - point);
    }
    if (digits.empty() || !IsDigits(digits))
        return std::nullopt;

    // Leading zeros must not use up the digit limit. A zero loses all its digits but keeps its
    // scale, so "0.00" stays "0.00".
    digits.erase(0, digits.find_first_not_of('0'));
    if (std::ssize(digits) > MaxWideDigits)
    {
        scale -= std::ssize(digits) - MaxWideDigits;
        digits.resize(MaxWideDigits);
    }
    if (scale < 0 && !digits.empty())
    {
        // Such a number is far beyond the range. Refusing it before the zeros are appended also
        // keeps a huge exponent from building a huge string.
        if (std::ssize(digits) - scale > MaxWideDigits)
            return std::nullopt;
        digits.append(static_cast<std::size_t>(-scale), '0');
    }

    Integer units;
    for (const char digit : digits)
        units = units * 10 + (digit - '0');
    // At the upper bound of the scale every digit is dropped anyway, so clamping does not change
    // the result.
    return Wide{negative ? -units : units, static_cast<int>(std::clamp(scale, 0LL, 2LL * MaxWideDigits))}.Narrow();
}

Decimal Decimal::Parse(std::string_view text)
{
    if (const auto number = TryParse(text))
        return *number;
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a decimal number.");
}

Decimal Decimal::FromDouble(double value)
{
    if (std::isnan(value))
        return {};
    const auto number = TryParse(FormatNumber(value));
    // A number too large for TryParse, such as 1e30, becomes the bound of its sign.
    return number ? *number : Wide::Bound(value < 0);
}

std::string Decimal::ToString() const
{
    std::string text = abs(Integer(_units)).str();
    if (const auto places = static_cast<std::size_t>(_scale); places > 0)
    {
        // Leaves at least one digit before the point: 5 units at scale 2 become "005" and then
        // "0.05". The sign is added last so that the zeros do not land in front of it.
        if (text.size() <= places)
            text.insert(0, places + 1 - text.size(), '0');
        text.insert(text.size() - places, 1, '.');
    }
    return _units < 0 ? "-" + text : text;
}

double Decimal::ToDouble() const
{
    return *TryParseNumber<double>(ToString());
}

std::int64_t Decimal::ToInt64() const
{
    using Limits = std::numeric_limits<std::int64_t>;
    // Integer division cuts towards zero, so -2.75 gives -2.
    const Integer whole = Integer(_units) / PowerOfTen(_scale);
    return static_cast<std::int64_t>(std::clamp<Integer>(whole, Limits::min(), Limits::max()));
}

Decimal Decimal::Round(int places) const
{
    // Places are never added, and a negative count means 0: 1.5 rounded to two places stays 1.5.
    places = std::clamp(places, 0, _scale);
    return Wide{DropDigits(_units, _scale - places, /*halfToEven=*/false), places}.Saturated();
}

Decimal Decimal::operator-() const
{
    Decimal result = *this;
    result._units = -_units;
    return result;
}

Decimal Decimal::operator+(const Decimal& other) const
{
    // Brings both to the finer scale: 1.5 + 0.25 is 150 + 25 = 175 at scale 2. This needs at most
    // 57 digits, well within an Integer.
    const int scale = std::max(_scale, other._scale);
    return Wide{Wide::AtScale(*this, scale) + Wide::AtScale(other, scale), scale}.Saturated();
}

Decimal Decimal::operator*(const Decimal& other) const
{
    // Scales add up, so 1.50 * 0.20 is 3000 at scale 4, or 0.3000. Beyond 28 places the surplus is
    // rounded off.
    return Wide{Integer(_units) * Integer(other._units), _scale + other._scale}.Saturated();
}

// Weak, because 1.5 and 1.50 are equivalent and yet print differently.
std::weak_ordering Decimal::operator<=>(const Decimal& other) const
{
    const int scale = std::max(_scale, other._scale);
    return Wide::AtScale(*this, scale).compare(Wide::AtScale(other, scale)) <=> 0;
}

} // namespace Brackenvow
