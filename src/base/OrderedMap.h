/*
 * Keeps the entries in a vector in insertion order and, once there are more than 16, a sorted
 * index from key to position beside it. Every lookup goes through `PositionOf`, which uses the
 * index if it has content and scans otherwise. The index must therefore be either empty or
 * complete, so whatever adds or removes entries has to update it as well.
 */
#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Brackenvow
{

/// A map that iterates in the order its keys were first inserted. It speaks the standard containers' vocabulary;
/// inserting or erasing invalidates iterators and references, and a key must not be changed through an iterator.
template <class Key, class Value>
class OrderedMap
{
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries)
    {
        // A repeated key keeps its first place and takes its last value: {a,1}, {b,2}, {a,3} gives
        // a=3, b=2.
        for (const auto& [key, value] : entries)
            insert_or_assign(key, value);
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    const value_type& front() const { return _entries.front(); }
    const value_type& back() const { return _entries.back(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void reserve(std::size_t count) { _entries.reserve(count); }

    // For a missing key the position equals the size, which makes this `end()`.
    iterator find(const auto& key) { return begin() + PositionOf(key); }
    const_iterator find(const auto& key) const { return begin() + PositionOf(key); }
    bool contains(const auto& key) const { return find(key) != end(); }

    /// The value under a key, or null.
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const auto& key) const
    {
        const auto entry = find(key);
        return entry == end() ? nullptr : &entry->second;
    }

    // Casting const away is sound here, since this overload is only called on a map that is not
    // const.
    Value& at(const auto& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const auto& key) const
    {
        if (const Value* value = Find(key))
            return *value;
        throw std::out_of_range("The given key was not present in the map.");
    }

    // A missing key is added with an empty-initialised value, so reading through this operator can
    // grow the map.
    Value& operator[](Key key) { return try_emplace(std::move(key)).first->second; }

    std::pair<iterator, bool> try_emplace(Key key, Value value = {})
    {
        // The lookup comes before the key is moved into the vector. If the key exists, the new
        // value is dropped and the old one stays.
        if (const auto entry = find(key); entry != end())
            return {entry, false};
        _entries.emplace_back(std::move(key), std::move(value));
        ExtendIndex();
        return {end() - 1, true};
    }

    /// A key that is already there keeps its place.
    void insert_or_assign(Key key, Value value) { (*this)[std::move(key)] = std::move(value); }

    bool erase(const auto& key)
    {
        const auto entry = find(key);
        if (entry == end())
            return false;
        // Later entries all shift down by one, which makes their indexed positions stale, so the
        // index is rebuilt from nothing. Going from 17 entries to 16 leaves it empty, and lookups
        // scan again. The cost is linear in the size.
        _entries.erase(entry);
        _index.clear();
        ExtendIndex();
        return true;
    }

    void clear()
    {
        _entries.clear();
        _index.clear();
    }

    // Order counts: the same pairs inserted in a different order compare unequal.
    friend bool operator==(const OrderedMap& left, const OrderedMap& right) { return left._entries == right._entries; }

private:
    // Most maps hold a handful of entries, which a scan finds sooner than any index would.
    static constexpr std::size_t ScanLimit = 16;

    // Returns the number of entries when the key is absent. The scan needs `==` on keys and the
    // index needs `<`, so the two must agree on which keys are equal.
    std::ptrdiff_t PositionOf(const auto& key) const
    {
        if (!_index.empty())
        {
            const auto found = _index.find(key);
            return found == _index.end() ? std::ssize(_entries) : found->second;
        }
        std::ptrdiff_t position = 0;
        while (position < std::ssize(_entries) && !(begin()[position].first == key))
            ++position;
        return position;
    }

    void ExtendIndex()
    {
        if (size() <= ScanLimit)
            return;
        // The index covers positions 0 up to its own size, so only the tail is missing. The 17th
        // insertion finds it empty and adds positions 0 to 16; the 18th adds just 17.
        for (auto position = std::ssize(_index); position < std::ssize(_entries); ++position)
            _index.emplace(begin()[position].first, position);
    }

    std::vector<value_type> _entries;
    // The transparent comparator allows lookup by a comparable type, such as a string view for
    // string keys, without building a `Key`.
    std::map<Key, std::ptrdiff_t, std::less<>> _index;
};

using StringMap = OrderedMap<std::string, std::string>;

} // namespace Brackenvow
