#pragma once

#include "shared-data/rules/SubtractiveRandom.h"

#include <optional>

namespace Brackenvow
{

/// Random integers. Two services with the same salt draw the same ones, on any device.
class RandomService
{
public:
    explicit RandomService(std::optional<int> salt = std::nullopt)
        : _random(salt ? SubtractiveRandom(*salt) : SubtractiveRandom())
    {}

    /// In [min, max).
    int Next(int min, int max) { return _random.Next(min, max); }

private:
    SubtractiveRandom _random;
};

} // namespace Brackenvow
