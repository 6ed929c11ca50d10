#pragma once

#include "shared-data/payload/Nrbf.h"

#include <memory>
#include <string>
#include <vector>

namespace Brackenvow::Nrbf
{

struct WireType;

struct WireMember
{
    std::string Name;
    const WireType& (*Type)(); ///< found on demand, because a record may hold its own kind
    void* (*Locate)(void* record);
};

/// A C++ type as the codec sees it: its name on the wire, and how to reach into a value of it. With the types erased,
/// one reader and one writer serve every record. WireTypeOf makes these, once for the life of the process.
struct WireType
{
    enum class Shape
    {
        Primitive,
        Text,
        NullableText,
        Enumeration,
        Record,
        Optional,
        Shared,
        Value, ///< a SharedValue, which travels as the value inside
        List,
        Array,
        Map,
        Pair,
    };

    Shape Kind{};
    /// Of an optional or shared value, the name that it has while absent.
    std::string Name;
    std::size_t Size = 0;
    PrimitiveType Primitive = PrimitiveType::None;
    bool IsSerializable = true;
    /// Of a record or a pair.
    std::vector<WireMember> Members;
    /// What an optional, a shared pointer, a shared value, a list or an array holds; a map's pair.
    const WireType* Element = nullptr;
    /// Of a list or a map: the array inside it, whose value is the container itself.
    std::shared_ptr<const WireType> Items;
    /// Of a map: a record without members.
    std::shared_ptr<const WireType> Comparer;

    /// The elements of a holder or a container, side by side.
    struct Elements
    {
        const void* First = nullptr;
        std::size_t Count = 0;
    };
    Elements (*View)(const void* value) = nullptr;

    /// Gives an optional, a list or an array that many new elements, and returns the first. Gives a shared value a new
    /// body of its own to build, and returns it.
    void* (*Resize)(void* value, std::size_t count) = nullptr;
    /// Makes a new element for a shared pointer or a map.
    std::shared_ptr<void> (*NewElement)() = nullptr;
    /// Points a shared pointer at the element, or moves it into a map. False when the map has its key already.
    bool (*Adopt)(void* value, const std::shared_ptr<void>& element) = nullptr;
};

} // namespace Brackenvow::Nrbf
