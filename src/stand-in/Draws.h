#pragma once

#include "shared-data/rules/SubtractiveRandom.h"

#include <vector>

namespace Brackenvow::StandIn
{

/// One of the items, of which there must be some.
template <class T>
const T& DrawOne(const std::vector<T>& items, SubtractiveRandom& random)
{
    return items.at(static_cast<std::size_t>(random.Next(static_cast<int>(items.size()))));
}

/// `count` different items in a random order, or all when there are fewer.
template <class T>
std::vector<T> DrawSome(std::vector<T> items, std::size_t count, SubtractiveRandom& random)
{
    std::vector<T> drawn;
    while (drawn.size() < count && !items.empty())
    {
        const auto item = items.begin() + random.Next(static_cast<int>(items.size()));
        drawn.push_back(std::move(*item));
        items.erase(item);
    }
    return drawn;
}

} // namespace Brackenvow::StandIn
