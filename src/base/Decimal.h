#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Brackenvow
{

/// An exact base-10 number for prices and balances: a 96-bit magnitude, a sign and 0 to 28 decimal places. It keeps
/// its places (1.50 prints as "1.50") but compares by value. Digits that do not fit are rounded half to even, and a
/// result beyond the range saturates.
class Decimal
{
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() = default;

    template <std::integral Integer>
    constexpr Decimal(Integer value) : _units(value)
    {}

    /// Reads "-12.50" or "1.5e3"; none for other text and for a number beyond the range.
    static std::optional<Decimal> TryParse(std::string_view text);
    /// As TryParse, but throws std::invalid_argument.
    static Decimal Parse(std::string_view text);
    /// The shortest decimal that reads back as the value, so 0.1 gives exactly 0.1. Not-a-number gives 0.
    static Decimal FromDouble(double value);

    /// Plain digits with a point, never an exponent.
    std::string ToString() const;
    double ToDouble() const;
    /// Drops the fraction and saturates.
    std::int64_t ToInt64() const;
    /// Halves go away from zero, as they do on a price tag.
    Decimal Round(int places = 0) const;

    Decimal operator-() const;
    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const { return *this + -other; }
    Decimal operator*(const Decimal& other) const;
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }

    std::weak_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return (*this <=> other) == 0; }

private:
    struct Wide;
    __extension__ using Units = __int128;

    Units _units = 0; // the value is _units / 10^_scale
    int _scale = 0;
};

} // namespace Brackenvow
