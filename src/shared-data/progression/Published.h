#pragma once

#include <memory>
#include <mutex>

namespace Brackenvow
{

/// A table that one thread replaces whole while others read it: a reader has the old one or the new one, never a mix.
template <class T>
class Published
{
public:
    std::shared_ptr<const T> Get() const
    {
        const std::lock_guard lock(_mutex);
        return _current;
    }

    void Set(T value)
    {
        auto next = std::make_shared<const T>(std::move(value));
        const std::lock_guard lock(_mutex);
        _current = std::move(next);
    }

private:
    mutable std::mutex _mutex;
    std::shared_ptr<const T> _current = std::make_shared<const T>();
};

} // namespace Brackenvow
