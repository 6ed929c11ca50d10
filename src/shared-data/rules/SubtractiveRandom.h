#pragma once

#include <array>
#include <cstddef>

namespace Brackenvow
{

/// Knuth's subtractive generator in the seeded form that the server uses; its draws must match the server's to the
/// bit. One thread at a time may use an instance.
class SubtractiveRandom
{
public:
    /// Seeded unpredictably.
    SubtractiveRandom();
    explicit SubtractiveRandom(int seed);

    /// In [0, 2147483647).
    int Next();
    /// In [0, max).
    int Next(int max) { return Next(0, max); }
    /// In [min, max), or min when the two are equal. Throws std::invalid_argument when min is greater.
    int Next(int min, int max);
    /// In [0, 1).
    double NextDouble();

private:
    std::array<int, 56> _table{}; // entry 0 is not used
    std::size_t _next = 0;
    std::size_t _lagged = 21;
};

} // namespace Brackenvow
