/*
 * Writes one record and what it refers to as an MS-NRBF stream, guided by WireType descriptions
 * instead of templates. Write works through a queue: a record, array, list or map met as a value
 * goes out as a reference and its target joins the queue, so a long chain of records does not
 * recurse. Enumerations and pairs are written in place. One counter gives out the ids as the bytes
 * are written. A writer serves for one payload only, because Write moves its buffer out.
 */
#include "shared-data/payload/PayloadWriter.h"

#include "shared-data/payload/PayloadError.h"
#include "shared-data/payload/TypeNames.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <unordered_map>

namespace Brackenvow::Nrbf
{

namespace
{

using Shape = WireType::Shape;

constexpr std::int32_t RootId = 1;
// Ids 1 and 2 are taken before any other object is numbered, so _nextId begins at 3.
constexpr std::int32_t LibraryId = 2;

/// A member that is about to be written, with optionals, shared pointers and shared values looked through.
struct Slot
{
    std::string_view Name;
    const WireType* Type = nullptr;
    const void* Value = nullptr; ///< null when absent
    bool IsBoxed = false;        ///< a primitive that carries its type with it
    // Set when the object may be reached from several places and must be written only once.
    bool IsShared = false;
};

Slot SlotOf(std::string_view name, const WireType& type, const void* value)
{
    if (type.Kind == Shape::Value)
        return SlotOf(name, *type.Element, type.View(value).First);
    if (type.Kind == Shape::NullableText && static_cast<const NullableString*>(value)->IsAbsent())
        return {name, &type};
    if (type.Kind != Shape::Optional && type.Kind != Shape::Shared)
        return {name, &type, value};
    // A present value takes the element's type, while an absent one keeps the wrapper's own type,
    // which then serves for its declaration. Both count as boxed: an optional Int32 of 5 is
    // written as 08 08 05 00 00 00, which is record type, primitive type and number.
    const void* held = type.View(value).First;
    return {name, held ? type.Element : &type, held, true, type.Kind == Shape::Shared};
}

// The slot keeps only the address, so the number must live until WriteClass has returned.
// Primitives are written at once and never queued, which is why a caller's locals will do.
Slot NumberSlot(std::string_view name, const void* number)
{
    static const WireType int32{.Kind = Shape::Primitive, .Primitive = PrimitiveType::Int32};
    return {name, &int32, number};
}

bool IsText(const WireType& type)
{
    return type.Kind == Shape::Text || type.Kind == Shape::NullableText;
}

// A boxed primitive is declared as a class, since its value brings a type of its own and may be
// absent.
BinaryType DeclarationOf(const WireType& type, bool isBoxed)
{
    if (type.Kind == Shape::Primitive && !isBoxed)
        return BinaryType::Primitive;
    if (IsText(type))
        return BinaryType::String;
    if (type.Kind == Shape::Array && IsText(*type.Element))
        return BinaryType::StringArray;
    return IsSharedType(type.Name) ? BinaryType::Class : BinaryType::SystemClass;
}

/// The reader sizes its hash table by this, and expects a prime.
std::int32_t HashSizeFor(std::int32_t count)
{
    const auto isPrime = [](std::int32_t number) {
        for (std::int32_t divisor = 3; divisor <= number / divisor; divisor += 2)
        {
            if (number % divisor == 0)
                return false;
        }
        return true;
    };
    // Starts from an odd number, so odd divisors are enough: 8 gives 9, which 3 divides, then 11.
    // An empty map gets 0.
    std::int32_t size = std::max(count | 1, 3);
    while (!isPrime(size))
        size += 2;
    return count == 0 ? 0 : size;
}

class PayloadWriter
{
public:
    Bytes Write(const WireType& type, const void* record)
    {
        Put(RecordType::SerializedStreamHeader, RootId, -1, 1, 0);
        Put(RecordType::BinaryLibrary, LibraryId);
        PutText(SharedLibrary);

        // Each object follows in the order in which it was first referred to.
        _queue.push_back({RootId, &type, record});
        for (std::size_t next = 0; next < _queue.size(); ++next)
        {
            // Taken by index and copied, because WriteObject may append to the queue and move its
            // storage.
            const Queued object = _queue[next];
            WriteObject(object.Id, *object.Type, object.Value);
        }
        Put(RecordType::MessageEnd);
        _bytes.resize(_size);
        return std::move(_bytes);
    }

private:
    struct Queued
    {
        std::int32_t Id;
        const WireType* Type;
        const void* Value;
    };

    void PutBytes(const void* data, std::size_t count)
    {
        // Grows to twice what is needed, so that many small writes seldom move the buffer. Write
        // cuts off the unused end.
        if (_size + count > _bytes.size())
            _bytes.resize(2 * (_size + count));
        std::memcpy(_bytes.data() + _size, data, count);
        _size += count;
    }

    // Each value takes as many bytes as its C++ type, so a changed argument type changes the
    // format. The stream header is 1 + 4 * 4 = 17 bytes.
    void Put(auto... values) { (PutBytes(&values, sizeof values), ...); }

    void PutText(std::string_view text)
    {
        // Seven bits a byte, lowest first, and the top bit says that more follow. A length of 300
        // goes out as 0xAC 0x02.
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7)
            Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        PutBytes(text.data(), text.size());
    }

    void PutPrimitive(PrimitiveType type, const void* value)
    {
        // A decimal is a bare length and text, without a record type or an id of its own.
        if (type == PrimitiveType::Decimal)
            return PutText(static_cast<const Decimal*>(value)->ToString());
        if (type != PrimitiveType::DateTime)
            return PutBytes(value, SizeOf(type));
        const DateTime& time = *static_cast<const DateTime*>(value);
        Put(static_cast<std::uint64_t>(time.Ticks()) | static_cast<std::uint64_t>(time.Kind()) << DateTimeKindShift);
    }

    // Texts and arrays of texts need no details, so nothing is written for them.
    void PutTypeDetails(const WireType& type, BinaryType declaration)
    {
        if (declaration == BinaryType::Primitive)
            Put(type.Primitive);
        if (declaration == BinaryType::SystemClass || declaration == BinaryType::Class)
            PutText(type.Name);
        if (declaration == BinaryType::Class)
            Put(LibraryId);
    }

    std::int32_t Enqueue(const Slot& slot)
    {
        // The address identifies a shared object. The first reference takes the next id, say 7,
        // and queues the object; a later one finds 7 and queues nothing, so a cycle ends too.
        if (slot.IsShared)
        {
            const auto [known, isNew] = _sharedIds.try_emplace(slot.Value, _nextId);
            if (!isNew)
                return known->second;
        }
        _queue.push_back({_nextId, slot.Type, slot.Value});
        return _nextId++;
    }

    void WriteValue(const Slot& slot)
    {
        if (!slot.Value)
            return Put(RecordType::ObjectNull);

        switch (slot.Type->Kind)
        {
        case Shape::Primitive:
            if (slot.IsBoxed)
                Put(RecordType::MemberPrimitiveTyped, slot.Type->Primitive);
            return PutPrimitive(slot.Type->Primitive, slot.Value);
        case Shape::Text:
            Put(RecordType::BinaryObjectString, _nextId++);
            return PutText(*static_cast<const std::string*>(slot.Value));
        case Shape::NullableText:
            Put(RecordType::BinaryObjectString, _nextId++);
            return PutText(*static_cast<const NullableString*>(slot.Value));
        case Shape::Enumeration:
        case Shape::Pair:
            // Nothing can refer to a value, which a negative id shows.
            return WriteObject(-_nextId++, *slot.Type, slot.Value);
        default:
            return Put(RecordType::MemberReference, Enqueue(slot));
        }
    }

    void WriteObject(std::int32_t id, const WireType& type, const void* value)
    {
        switch (type.Kind)
        {
        case Shape::Enumeration:
            return WriteClass(id, type, std::array{NumberSlot("value__", value)});
        case Shape::Array:
            return WriteArray(id, type, type.View(value));
        case Shape::List:
        {
            const auto size = static_cast<std::int32_t>(type.Items->View(value).Count);
            // The items array is viewed through the list's own address, so its slot holds the list
            // and not a separate array.
            return WriteClass(id, type,
                              std::array{Slot{"_items", type.Items.get(), value}, NumberSlot("_size", &size),
                                         NumberSlot("_version", &size)});
        }
        case Shape::Map:
            return WriteMap(id, type, value);
        case Shape::Pair:
            return WriteClass(id, type,
                              std::array{MemberSlot(type.Members[0], value), MemberSlot(type.Members[1], value)});
        default:
            return WriteRecord(id, type, value);
        }
    }

    static Slot MemberSlot(const WireMember& member, const void* owner)
    {
        // Locate takes a mutable pointer, but the slot holds the result as const and the record is
        // only read.
        return SlotOf(member.Name, member.Type(), member.Locate(const_cast<void*>(owner)));
    }

    void WriteRecord(std::int32_t id, const WireType& type, const void* record)
    {
        if (!type.IsSerializable)
            throw PayloadError(type.Name + " cannot travel in a payload.");
        _recordSlots.clear();
        for (const WireMember& member : type.Members)
            _recordSlots.push_back(MemberSlot(member, record));
        WriteClass(id, type, _recordSlots);
    }

    void WriteMap(std::int32_t id, const WireType& type, const void* map)
    {
        const auto count = static_cast<std::int32_t>(type.Items->View(map).Count);
        const std::int32_t hashSize = HashSizeFor(count);
        const WireType* comparer = type.Comparer.get();
        // The comparer's description is its own value, so its address gives all maps with that
        // description the same comparer object. An empty map writes only the first three slots.
        const std::array slots{NumberSlot("Version", &count),
                               Slot{.Name = "Comparer", .Type = comparer, .Value = comparer, .IsShared = true},
                               NumberSlot("HashSize", &hashSize), Slot{"KeyValuePairs", type.Items.get(), map}};
        WriteClass(id, type, std::span(slots).first(count == 0 ? 3 : 4));
    }

    void WriteArray(std::int32_t id, const WireType& type, WireType::Elements items)
    {
        const WireType& element = *type.Element;
        const auto count = static_cast<std::int32_t>(items.Count);
        if (IsText(element))
        {
            Put(RecordType::ArraySingleString, id, count);
        }
        else
        {
            constexpr std::uint8_t single = 0;
            constexpr std::int32_t rank = 1;
            const BinaryType declaration = DeclarationOf(element, false);
            Put(RecordType::BinaryArray, id, single, rank, count, declaration);
            PutTypeDetails(element, declaration);
        }
        // Steps through adjoining elements by their size. Nulls go out singly, not as runs.
        for (std::size_t i = 0; i < items.Count; ++i)
            WriteValue(SlotOf({}, element, static_cast<const std::byte*>(items.First) + i * element.Size));
    }

    void WriteClass(std::int32_t id, const WireType& type, std::span<const Slot> slots)
    {
        // An empty map has a member fewer than a filled one, and so a layout of its own.
        auto& firstIds = type.Kind == Shape::Map && slots.size() == 3 ? _firstEmptyMapIds : _firstIds;
        // The first object of a type carries the layout, and later ones name it by its id, which
        // is negative for an enumeration or a pair: after one at -5, the next may be ClassWithId,
        // -6, -5.
        if (const auto [first, isNew] = firstIds.try_emplace(&type, id); isNew)
            WriteLayout(id, type, slots);
        else
            Put(RecordType::ClassWithId, id, first->second);

        for (const Slot& slot : slots)
            WriteValue(slot);
    }

    /// An optional is declared as what the first object of the class holds there. Its values say what they are.
    void WriteLayout(std::int32_t id, const WireType& type, std::span<const Slot> slots)
    {
        const bool isShared = IsSharedType(type.Name);
        Put(isShared ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes, id);
        PutText(type.Name);
        Put(static_cast<std::int32_t>(slots.size()));
        // Names, declarations, details and library id go out in the order in which ReadLayout
        // reads them.
        for (const Slot& slot : slots)
            PutText(slot.Name);
        for (const Slot& slot : slots)
            Put(DeclarationOf(*slot.Type, slot.IsBoxed));
        for (const Slot& slot : slots)
            PutTypeDetails(*slot.Type, DeclarationOf(*slot.Type, slot.IsBoxed));
        if (isShared)
            Put(LibraryId);
    }

    Bytes _bytes = Bytes(4096);
    // The bytes written so far, while _bytes may be larger.
    std::size_t _size = 0;
    std::int32_t _nextId = LibraryId + 1;
    std::vector<Queued> _queue;
    std::vector<Slot> _recordSlots; // records are queued and never nest, so one list serves them all
    // Keyed by address, so the objects must stay alive and in place until Write returns.
    std::unordered_map<const void*, std::int32_t> _sharedIds;
    std::unordered_map<const WireType*, std::int32_t> _firstIds;
    std::unordered_map<const WireType*, std::int32_t> _firstEmptyMapIds;
};

} // namespace

Bytes WritePayload(const WireType& type, const void* record)
{
    return PayloadWriter().Write(type, record);
}

} // namespace Brackenvow::Nrbf
