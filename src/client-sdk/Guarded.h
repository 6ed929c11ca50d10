#pragma once

#include <mutex>
#include <utility>

namespace Brackenvow::Sdk
{

/// A value that any thread may read or replace, always whole.
template <class T>
class Guarded
{
public:
    explicit Guarded(T value = {}) : _value(std::move(value)) {}

    T Get() const
    {
        const std::lock_guard lock(_mutex);
        return _value;
    }

    /// Gives the value that it replaced.
    T Set(T value)
    {
        const std::lock_guard lock(_mutex);
        return std::exchange(_value, std::move(value));
    }

private:
    mutable std::mutex _mutex;
    T _value;
};

} // namespace Brackenvow::Sdk
