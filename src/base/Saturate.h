#pragma once

#include <concepts>
#include <limits>
#include <utility>

namespace Brackenvow
{

/// Converts between number types without undefined behaviour: a value beyond the target's range becomes the nearest
/// bound, a real loses its fraction toward zero, and not-a-number becomes 0 in an integer.
template <class To, class From>
constexpr To Saturate(From value)
{
    using Limits = std::numeric_limits<To>;
    if constexpr (std::integral<To> && std::integral<From>)
    {
        if (std::cmp_less(value, Limits::min()))
            return Limits::min();
        if (std::cmp_greater(value, Limits::max()))
            return Limits::max();
    }
    else if constexpr (std::floating_point<From> && (std::integral<To> || sizeof(To) < sizeof(From)))
    {
        if (value != value)
            return Limits::quiet_NaN(); // 0 for an integer
        if (value <= static_cast<From>(Limits::lowest()))
            return Limits::lowest();
        if (value >= static_cast<From>(Limits::max()))
            return Limits::max();
    }
    return static_cast<To>(value);
}

constexpr int SaturatingAdd(int left, int right)
{
    return Saturate<int>(static_cast<long long>(left) + right);
}

constexpr int SaturatingSubtract(int left, int right)
{
    return Saturate<int>(static_cast<long long>(left) - right);
}

} // namespace Brackenvow
