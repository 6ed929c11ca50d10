/*
 * Keeps a ring of 55 numbers in which each draw replaces one entry with its difference from
 * another. The seeded constructor fills and stirs the ring, `Next()` steps through it, and the
 * other draws scale what `Next()` returns. Each call thus uses up one draw, and the order of calls
 * decides what later ones get.
 */
#include "shared-data/rules/SubtractiveRandom.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <stdexcept>

namespace Brackenvow
{
namespace
{

constexpr int Modulus = std::numeric_limits<int>::max();
constexpr int SeedConstant = 161803398;
constexpr std::size_t Length = 55;

// Large seeds overflow on the server, whose arithmetic wraps.
int WrappingSubtract(int left, int right)
{
    // Signed overflow is undefined in C++, while unsigned subtraction wraps.
    return static_cast<int>(static_cast<unsigned>(left) - static_cast<unsigned>(right));
}

int Reduce(int value)
{
    return value < 0 ? value + Modulus : value;
}

} // namespace

SubtractiveRandom::SubtractiveRandom() : SubtractiveRandom(static_cast<int>(std::random_device()())) {}

SubtractiveRandom::SubtractiveRandom(int seed)
{
    // The smallest int has no positive counterpart, so std::abs cannot take it. Otherwise a seed
    // and its negative give the same sequence.
    int previous = SeedConstant - (seed == std::numeric_limits<int>::min() ? Modulus : std::abs(seed));
    int current = 1;
    _table[Length] = previous;
    for (std::size_t i = 1; i < Length; ++i)
    {
        // 21 and 55 share no factor, so slots 1 to 54 are each filled once: 21, 42, 8, 29 and so
        // on.
        const std::size_t slot = 21 * i % Length;
        _table[slot] = current;
        current = Reduce(WrappingSubtract(previous, current));
        previous = _table[slot];
    }
    for (int round = 0; round < 4; ++round)
    {
        // Works in place, so the order matters: from i = 25 on, the entry subtracted has already
        // changed in this round.
        for (std::size_t i = 1; i <= Length; ++i)
            _table[i] = Reduce(WrappingSubtract(_table[i], _table[1 + (i + 30) % Length]));
    }
}

int SubtractiveRandom::Next()
{
    _next = _next % Length + 1;
    _lagged = _lagged % Length + 1;
    const int draw = WrappingSubtract(_table[_next], _table[_lagged]);
    return _table[_next] = Reduce(draw == Modulus ? draw - 1 : draw);
}

int SubtractiveRandom::Next(int min, int max)
{
    if (min > max)
        throw std::invalid_argument("The minimum of a roll cannot be greater than its maximum.");
    // Taken in 64 bits, since the distance between two ints can exceed an int. From 3 to 7 it is
    // 4; a draw of 0.6 gives 2.4, cut to 2, and so 5.
    const auto range = static_cast<double>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(NextDouble() * range) + min);
}

double SubtractiveRandom::NextDouble()
{
    // Not a division: that can differ in the last bit.
    return Next() * (1.0 / Modulus);
}

} // namespace Brackenvow
