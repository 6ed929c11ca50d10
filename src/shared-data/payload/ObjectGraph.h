#pragma once

#include "base/Encoding.h"
#include "shared-data/payload/Nrbf.h"

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Brackenvow::Nrbf
{

/// A member of a class record, or an element of an array.
struct Value
{
    enum class Form : std::uint8_t
    {
        Null,
        Primitive,
        Object,
        Reference
    };

    Form Kind = Form::Null;
    PrimitiveType Primitive = PrimitiveType::None;
    /// A primitive's bits, the index of an object or of a decimal's text, or the id that a reference names.
    std::uint64_t Bits = 0;
};

struct MemberLayout
{
    std::string_view Name;
    BinaryType Type{};
    PrimitiveType Primitive = PrimitiveType::None;
    std::string_view ClassName;

    bool operator==(const MemberLayout&) const = default;
};

/// A class as the payload declares it.
struct ClassLayout
{
    std::string_view Name;
    std::vector<MemberLayout> Members;
};

struct Object
{
    enum class Form : std::uint8_t
    {
        Text,
        Class,
        Array
    };

    Form Kind{};
    /// Where its values lie in ObjectGraph::Values; for a text, where its bytes lie in the payload.
    std::uint32_t First = 0;
    std::uint32_t Count = 0;
    std::uint32_t Layout = 0; ///< of a class
    std::uint32_t Length = 0; ///< of an array, with the trailing nulls, which are not stored
};

/// A payload that has been checked and taken apart, before any record is made of it. Its size is bounded by the
/// payload's, whose bytes it points into and must not outlive.
struct ObjectGraph
{
    static constexpr std::size_t MaxPayloadSize = 4 << 20;

    /// Throws PayloadError.
    static ObjectGraph Read(ByteView payload);

    /// The index of the object with that id.
    std::optional<std::uint32_t> Find(std::int32_t id) const;
    /// False when the id is taken.
    bool Register(std::int32_t id, std::uint32_t index);

    std::string_view TextOf(const Object& text) const { return AsText(Payload.subspan(text.First, text.Count)); }

    ByteView Payload;
    Value Root;
    std::vector<ClassLayout> Layouts;
    std::vector<Object> Objects;
    std::vector<Value> Values;

private:
    // Writers count ids up from 1, negating some, so nearly all fit the table. It holds an index plus one.
    std::vector<std::uint32_t> _smallIds;
    std::unordered_map<std::int32_t, std::uint32_t> _largeIds;
};

} // namespace Brackenvow::Nrbf
