#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace Brackenvow::Nrbf
{

// The vocabulary of the MS-NRBF format, as far as hub payloads use it.

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the wire as they are.");

enum class RecordType : std::uint8_t
{
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleString = 17,
};

/// How a member or an array's element is declared.
enum class BinaryType : std::uint8_t
{
    Primitive = 0,
    String = 1,
    SystemClass = 3,
    Class = 4,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t
{
    None = 0,
    Boolean = 1,
    Decimal = 5,
    Double = 6,
    Int32 = 8,
    Int64 = 9,
    Single = 11,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
};

/// 0 for a decimal, which travels as text, and for a type that payloads do not use.
constexpr std::size_t SizeOf(PrimitiveType type)
{
    switch (type)
    {
    case PrimitiveType::Boolean:
        return 1;
    case PrimitiveType::UInt16:
        return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
        return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::Double:
    case PrimitiveType::DateTime:
        return 8;
    default:
        return 0;
    }
}

/// A date and time has its kind above its ticks.
inline constexpr int DateTimeKindShift = 62;

} // namespace Brackenvow::Nrbf
