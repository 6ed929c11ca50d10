/*
 * Takes an MS-NRBF stream apart into flat tables of layouts, objects and values, and refuses what
 * breaks the format or names a foreign type. ObjectGraph::Read bounds the size and starts a
 * GraphReader, which moves one position forward through the payload and calls itself for objects
 * that nest in place. References stay as ids, since their target may come later in the stream. A
 * problem that the reader finds ends in Fail, which throws with the position reached.
 */
#include "shared-data/payload/ObjectGraph.h"

#include "shared-data/payload/PayloadError.h"
#include "shared-data/payload/TypeNames.h"

#include <algorithm>
#include <cstring>
#include <fmt/format.h>

namespace Brackenvow::Nrbf
{

namespace
{

// Only values nest in the stream itself, such as an enumeration in a pair in an array.
constexpr int MaxInlineDepth = 16;
constexpr std::size_t MaxMembers = 256;

// Folds negative ids in between positive ones, so that small ids of either sign share one dense
// table: 0, -1, 1, -2, 2 go to slots 0, 1, 2, 3, 4. The sum is done in 64 bits, as doubling an id
// near the limit would overflow 32.
std::size_t SlotOf(std::int32_t id)
{
    const auto wide = static_cast<std::int64_t>(id);
    return static_cast<std::size_t>(wide < 0 ? -2 * wide - 1 : 2 * wide);
}

/// A name from the payload, made safe to log.
std::string Quote(std::string_view name)
{
    std::string shown(name.substr(0, 200));
    std::ranges::replace_if(shown, [](char c) { return c < ' ' || c > '~'; }, '?');
    return '"' + shown + '"';
}

class GraphReader
{
public:
    explicit GraphReader(ObjectGraph& graph) : _graph(graph), _bytes(graph.Payload), _nullBudget(_bytes.size()) {}

    // Reads the header, then top-level records until the end marker. The root is looked up only
    // then, because its object may stand anywhere in the stream. A stream without objects leaves
    // Root null, provided that it held a null record or its root id is 0.
    void ReadStream()
    {
        if (Read<RecordType>() != RecordType::SerializedStreamHeader)
            Fail("it does not begin with a header");
        const auto rootId = Read<std::int32_t>();
        Read<std::int32_t>(); // the header's own id
        if (Read<std::int32_t>() != 1 || Read<std::int32_t>() != 0)
            Fail("its format version is not 1.0");

        bool hasNull = false;
        for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord())
        {
            if (type == RecordType::ObjectNull)
                hasNull = true;
            else
                ReadObject(type, 0);
        }

        if (const auto root = _graph.Find(rootId))
            _graph.Root = {Value::Form::Object, PrimitiveType::None, *root};
        else if (!_graph.Objects.empty() || (!hasNull && rootId != 0))
            Fail("its root object is missing");
    }

private:
    [[noreturn]] void Fail(std::string_view problem) const
    {
        throw PayloadError(fmt::format("Invalid payload: {} (at byte {}).", problem, _position));
    }

    const std::uint8_t* Take(std::size_t count)
    {
        Require(count);
        _position += count;
        return _bytes.data() + _position - count;
    }

    // Comparing with the bytes left, rather than adding count to the position, cannot overflow, as
    // the position never passes the end.
    void Require(std::size_t count) const
    {
        if (count > _bytes.size() - _position)
            Fail("it is truncated");
    }

    template <class T>
    T Read()
    {
        T value;
        std::memcpy(&value, Take(sizeof value), sizeof value);
        return value;
    }

    std::uint32_t ReadCount()
    {
        const auto count = Read<std::int32_t>();
        if (count < 0)
            Fail("a count is negative");
        return static_cast<std::uint32_t>(count);
    }

    // The length comes first in groups of 7 bits, lowest first, with the top bit set on all but
    // the last: 0xC8 0x01 gives 72 + 128 = 200. Five groups are the most, and a length that runs
    // past the payload fails in Take.
    std::string_view ReadText()
    {
        std::size_t length = 0;
        for (int shift = 0; shift < 35; shift += 7)
        {
            const auto group = Read<std::uint8_t>();
            length |= static_cast<std::size_t>(group & 0x7F) << shift;
            if (group < 0x80)
                return AsText({Take(length), length});
        }
        Fail("the length of a text is malformed");
    }

    /// The type of the next record that is not a library.
    RecordType NextRecord()
    {
        auto type = Read<RecordType>();
        for (; type == RecordType::BinaryLibrary; type = Read<RecordType>())
        {
            const auto id = Read<std::int32_t>();
            const std::string_view name = ReadText();
            if (name != SharedLibrary && name != SystemLibrary)
                Fail("it names the foreign library " + Quote(name));
            _isSharedLibrary[id] = name == SharedLibrary;
        }
        return type;
    }

    bool ReadIsSharedLibrary()
    {
        const auto library = _isSharedLibrary.find(Read<std::int32_t>());
        if (library == _isSharedLibrary.end())
            Fail("a class belongs to a library that was not declared");
        return library->second;
    }

    // The name must be accepted and also stand in the library that it belongs to, so a shared
    // type's name under the system library is refused, and the reverse.
    void CheckType(std::string_view name, bool isInSharedLibrary) const
    {
        if (!IsAcceptedType(name) || IsSharedType(name) != isInSharedLibrary)
            Fail("it names the foreign type " + Quote(name));
    }

    PrimitiveType ReadPrimitiveType()
    {
        const auto type = Read<PrimitiveType>();
        if (SizeOf(type) == 0 && type != PrimitiveType::Decimal)
            Fail(fmt::format("it names the foreign primitive type {}", static_cast<int>(type)));
        return type;
    }

    void ReadTypeDetails(MemberLayout& member)
    {
        switch (member.Type)
        {
        case BinaryType::String:
        case BinaryType::StringArray:
            return;
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            member.Primitive = ReadPrimitiveType();
            return;
        case BinaryType::SystemClass:
        case BinaryType::Class:
            member.ClassName = ReadText();
            // Only a Class entry has a library id after its name. The && keeps a SystemClass entry
            // from consuming bytes that belong to what follows.
            return CheckType(member.ClassName, member.Type == BinaryType::Class && ReadIsSharedLibrary());
        }
        Fail("it declares a member of a foreign type");
    }

    std::uint32_t ReadLayout(bool hasLibrary)
    {
        ClassLayout layout{ReadText()};
        // The library id comes after the members, so this first test covers the name alone. The
        // placement is tested below, once the id can be read.
        CheckType(layout.Name, IsSharedType(layout.Name));
        const std::size_t count = ReadCount();
        if (count > MaxMembers)
            Fail("a class has too many members");
        // Each member takes up at least a byte, so a count beyond the bytes left fails before the
        // allocation.
        Require(count);
        layout.Members.resize(count);
        // The stream holds all names, then all types, then all details, hence three loops.
        for (MemberLayout& member : layout.Members)
            member.Name = ReadText();
        for (MemberLayout& member : layout.Members)
            member.Type = Read<BinaryType>();
        for (MemberLayout& member : layout.Members)
            ReadTypeDetails(member);
        if (IsSharedType(layout.Name) != (hasLibrary && ReadIsSharedLibrary()))
            Fail("it places " + Quote(layout.Name) + " in the wrong library");

        _graph.Layouts.push_back(std::move(layout));
        return static_cast<std::uint32_t>(_graph.Layouts.size() - 1);
    }

    // The id names an earlier object of the class, not the class itself, and that object's layout
    // is reused.
    std::uint32_t ReadLayoutReference()
    {
        const auto model = _graph.Find(Read<std::int32_t>());
        if (!model || _graph.Objects[*model].Kind != Object::Form::Class)
            Fail("an object refers to a class that was not declared");
        return _graph.Objects[*model].Layout;
    }

    std::uint32_t Add(const Object& object)
    {
        _graph.Objects.push_back(object);
        return static_cast<std::uint32_t>(_graph.Objects.size() - 1);
    }

    std::uint32_t Add(std::int32_t id, const Object& object)
    {
        const std::uint32_t index = Add(object);
        if (!_graph.Register(id, index))
            Fail(fmt::format("two objects have the id {}", id));
        return index;
    }

    Object ReadTextObject()
    {
        const std::size_t length = ReadText().size();
        // ReadText leaves the position behind the text, so stepping back by the length gives where
        // it starts. MaxPayloadSize keeps both numbers within 32 bits.
        return {Object::Form::Text, static_cast<std::uint32_t>(_position - length), static_cast<std::uint32_t>(length)};
    }

    // The bytes fill the low end of Bits, whose rest stays zero. A decimal is a text without an
    // id, so it gets an object that no reference can find.
    Value ReadPrimitive(PrimitiveType type)
    {
        Value value{Value::Form::Primitive, type};
        if (type == PrimitiveType::Decimal)
            value.Bits = Add(ReadTextObject());
        else
            std::memcpy(&value.Bits, Take(SizeOf(type)), SizeOf(type));
        return value;
    }

    Value ReadValue(RecordType type, int depth)
    {
        switch (type)
        {
        case RecordType::ObjectNull:
            return {};
        case RecordType::MemberPrimitiveTyped:
            return ReadPrimitive(ReadPrimitiveType());
        case RecordType::MemberReference:
            return {Value::Form::Reference, PrimitiveType::None, Read<std::uint32_t>()};
        default:
            // An object written in place counts one level deeper. A reference does not, so a long
            // chain of references never reaches the limit.
            return {Value::Form::Object, PrimitiveType::None, ReadObject(type, depth + 1)};
        }
    }

    std::uint32_t ReadObject(RecordType type, int depth)
    {
        if (depth > MaxInlineDepth)
            Fail("it is nested too deeply");
        const auto id = Read<std::int32_t>();
        switch (type)
        {
        case RecordType::BinaryObjectString:
            return Add(id, ReadTextObject());
        case RecordType::ClassWithId:
            return ReadClass(id, ReadLayoutReference(), depth);
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
            return ReadClass(id, ReadLayout(type == RecordType::ClassWithMembersAndTypes), depth);
        case RecordType::ArraySingleString:
        case RecordType::ArraySinglePrimitive:
        case RecordType::BinaryArray:
            return ReadArray(id, type, depth);
        default:
            Fail(fmt::format("a record has the unexpected type {}", static_cast<int>(type)));
        }
    }

    std::uint32_t ReadClass(std::int32_t id, std::uint32_t layout, int depth)
    {
        // A span stays good when a nested class adds a layout; a reference to the layout would not.
        const std::span<const MemberLayout> members = _graph.Layouts[layout].Members;
        // A class given by id costs few bytes however many members its layout has, so the bytes
        // left must cover at least one per member before Values grows.
        Require(members.size());
        auto slot = static_cast<std::uint32_t>(_graph.Values.size());
        // Registered before its members are read, so that an object nested in it can already name
        // it as the model of its class.
        const std::uint32_t index =
            Add(id, {Object::Form::Class, slot, static_cast<std::uint32_t>(members.size()), layout});
        // All slots are reserved at once, because nested objects append to Values while this one
        // is being read: three members at 10 keep 10 to 12, and a nested pair starts at 13.
        _graph.Values.resize(slot + members.size());
        for (const MemberLayout& member : members)
        {
            const Value value =
                member.Type == BinaryType::Primitive ? ReadPrimitive(member.Primitive) : ReadValue(NextRecord(), depth);
            _graph.Values[slot++] = value;
        }
        return index;
    }

    // Elements gather at the end of _items, which works as a stack for nested arrays, and move to
    // Values in one block at the end. Written straight to Values, they would be split by the
    // values of nested objects. The array's id is registered last, after those of its elements.
    std::uint32_t ReadArray(std::int32_t id, RecordType type, int depth)
    {
        if (type == RecordType::BinaryArray)
        {
            // Single (0) or jagged (1), and of rank 1.
            if (Read<std::uint8_t>() > 1 || Read<std::int32_t>() != 1)
                Fail("an array is not one-dimensional");
        }
        const std::uint32_t length = ReadCount();
        MemberLayout element{.Type = type == RecordType::BinaryArray         ? Read<BinaryType>()
                                     : type == RecordType::ArraySingleString ? BinaryType::String
                                                                             : BinaryType::Primitive};
        ReadTypeDetails(element);

        const std::size_t start = _items.size();
        ReadItems(element, length, depth);
        const auto items = std::span(_items).subspan(start);
        const Object array{.Kind = Object::Form::Array,
                           .First = static_cast<std::uint32_t>(_graph.Values.size()),
                           .Count = static_cast<std::uint32_t>(items.size()),
                           .Length = length};
        _graph.Values.insert(_graph.Values.end(), items.begin(), items.end());
        _items.resize(start);
        return Add(id, array);
    }

    /// A few bytes can announce billions of nulls, so a run of them is stored only once an element follows it.
    void ReadItems(const MemberLayout& element, std::size_t length, int depth)
    {
        // Here nulls counts a run that is not stored yet. With length 5, a text, a run of 3 and a
        // text store five values. A text and a run of 4 store one, and the array has Count 1 and
        // Length 5.
        for (std::size_t read = 0, nulls = 0; read + nulls < length;)
        {
            const bool isPrimitive = element.Type == BinaryType::Primitive;
            const RecordType type = isPrimitive ? RecordType::MemberPrimitiveTyped : NextRecord();
            if (type == RecordType::ObjectNullMultiple256 || type == RecordType::ObjectNullMultiple)
            {
                nulls += type == RecordType::ObjectNullMultiple ? ReadCount() : Read<std::uint8_t>();
                if (read + nulls > length)
                    Fail("a run of nulls is longer than its array");
                continue;
            }

            // The budget begins at the payload's size and is shared by all arrays, so the stored
            // runs of nulls cannot outgrow the payload in total.
            if (nulls > _nullBudget)
                Fail("an array is oversized");
            _nullBudget -= nulls;
            _items.resize(_items.size() + nulls);
            read += std::exchange(nulls, 0) + 1;
            const Value value = isPrimitive ? ReadPrimitive(element.Primitive) : ReadValue(type, depth);
            _items.push_back(value);
        }
    }

    ObjectGraph& _graph;
    ByteView _bytes;
    std::size_t _position = 0;
    std::size_t _nullBudget;
    std::unordered_map<std::int32_t, bool> _isSharedLibrary;
    std::vector<Value> _items; // of the arrays that are being read
};

} // namespace

ObjectGraph ObjectGraph::Read(ByteView payload)
{
    if (payload.empty())
        throw PayloadError("Invalid payload: it is empty.");
    if (payload.size() > MaxPayloadSize)
        throw PayloadError(fmt::format("Invalid payload: it is oversized ({} bytes).", payload.size()));

    // The densities of a typical payload.
    ObjectGraph graph;
    graph.Payload = payload;
    graph.Objects.reserve(payload.size() / 24);
    graph.Values.reserve(payload.size() / 12);
    graph._smallIds.resize(payload.size() / 8);
    GraphReader(graph).ReadStream();
    return graph;
}

// A slot within the table decides alone, and the map is asked only for ids beyond it. Find and
// Register must choose by the same test, or a registered id would not be found.
std::optional<std::uint32_t> ObjectGraph::Find(std::int32_t id) const
{
    if (const std::size_t slot = SlotOf(id); slot < _smallIds.size())
        return _smallIds[slot] == 0 ? std::nullopt : std::optional(_smallIds[slot] - 1);
    const auto entry = _largeIds.find(id);
    return entry == _largeIds.end() ? std::nullopt : std::optional(entry->second);
}

bool ObjectGraph::Register(std::int32_t id, std::uint32_t index)
{
    if (const std::size_t slot = SlotOf(id); slot < _smallIds.size())
        return std::exchange(_smallIds[slot], index + 1) == 0;
    return _largeIds.emplace(id, index).second;
}

} // namespace Brackenvow::Nrbf
