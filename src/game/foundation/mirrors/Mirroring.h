#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Mirrors are the editable forms of the shared records: plain values where a record has optional ones, and
// references to authored assets where it has copies. These are the tools of their converters.
namespace Brackenvow
{

/// An optional value that may be of its owner's own type. Copying it copies the value.
template <class T>
class Nested
{
public:
    Nested() = default;
    Nested(T value) : _value(std::make_unique<T>(std::move(value))) {}
    Nested(const Nested& other) : _value(other ? std::make_unique<T>(*other) : nullptr) {}
    Nested(Nested&&) noexcept = default;

    Nested& operator=(Nested other) noexcept
    {
        _value = std::move(other._value);
        return *this;
    }

    explicit operator bool() const { return _value != nullptr; }
    T& operator*() const { return *_value; }
    T* operator->() const { return _value.get(); }

private:
    std::unique_ptr<T> _value;
};

/// Each element converted, in order.
template <class List, class Convert>
auto ConvertAll(List& list, Convert convert)
{
    std::vector<decltype(std::invoke(convert, list.front()))> converted;
    converted.reserve(list.size());
    for (auto& element : list)
        converted.push_back(std::invoke(convert, element));
    return converted;
}

/// An absent value stays absent.
template <class Optional, class Convert>
auto ConvertPresent(Optional& value, Convert convert) -> std::optional<decltype(std::invoke(convert, *value))>
{
    if (!value)
        return std::nullopt;
    return std::invoke(convert, *value);
}

/// Copies what makes a creature the kind it is, between any two of the many types that describe one.
template <class To, class From>
void CopyCreatureTraits(To& to, const From& from)
{
    to.ModelRefId = from.ModelRefId;
    to.Type = from.Type;
    to.Rarity = from.Rarity;
    to.Level = from.Level;
    to.HealthMax = from.HealthMax;
}

/// The same for what an ability's card shows, less the translations.
template <class To, class From>
void CopyAbilityFace(To& to, const From& from)
{
    to.Id = from.Id;
    to.Rarity = from.Rarity;
    to.Loops = from.Loops;
    to.CoolDown = from.CoolDown;
    to.FrameVisualId = from.FrameVisualId;
    to.IconVisualId = from.IconVisualId;
    to.DescriptionVisualId = from.DescriptionVisualId;
    to.Name = from.Name;
    to.Description = from.Description;
}

} // namespace Brackenvow
