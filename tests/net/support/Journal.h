#pragma once

#include "common/Eventually.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Brackenvow::Testing
{

using Lines = std::vector<std::string>;

/// What happened on any thread, in order.
class Journal
{
public:
    void Add(std::string line)
    {
        const std::lock_guard lock(_mutex);
        _lines.push_back(std::move(line));
    }

    /// Removes and returns everything so far.
    Lines Take()
    {
        const std::lock_guard lock(_mutex);
        return std::exchange(_lines, {});
    }

    /// As `Take`, once there are at least `count` lines or it is plain that there never will be.
    Lines Take(std::size_t count)
    {
        std::ignore = Eventually([&] {
            const std::lock_guard lock(_mutex);
            return _lines.size() >= count;
        });
        return Take();
    }

    bool Has(const std::string& line) const
    {
        const std::lock_guard lock(_mutex);
        return std::ranges::count(_lines, line) > 0;
    }

private:
    mutable std::mutex _mutex;
    Lines _lines;
};

} // namespace Brackenvow::Testing
