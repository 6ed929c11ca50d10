#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace Brackenvow
{

/// Extra constructor arguments for an object that a `Container` builds. Each goes to the first parameter of exactly
/// its type. Values are copied in and last only until the constructor returns; pass `std::ref(object)` for a
/// parameter that is kept as a reference.
class Arguments
{
public:
    template <class... Values>
    static Arguments Of(Values... values)
    {
        Arguments arguments;
        (arguments.Add(std::move(values)), ...);
        return arguments;
    }

    template <class T>
    void Add(T value)
    {
        const auto storage = std::make_shared<T>(std::move(value));
        _entries.push_back({typeid(T), storage.get(), storage});
    }

    template <class T>
    void Add(std::reference_wrapper<T> reference)
    {
        _entries.push_back({typeid(T), const_cast<std::remove_const_t<T>*>(&reference.get()), nullptr});
    }

    /// Removes and returns the first argument of that type; null if there is none.
    void* Take(std::type_index type)
    {
        for (Entry& entry : _entries)
            if (entry.Type == type && entry.Object)
                return std::exchange(entry.Object, nullptr);
        return nullptr;
    }

private:
    struct Entry
    {
        std::type_index Type;
        void* Object;
        std::shared_ptr<void> Storage;
    };

    std::vector<Entry> _entries;
};

} // namespace Brackenvow
