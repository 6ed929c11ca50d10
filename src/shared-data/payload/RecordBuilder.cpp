/*
 * Turns a parsed object graph into a C++ record, guided by a WireType that knows how to reach into
 * the target. Build picks a path by the type's shape: simple values are written at once, while
 * classes and arrays go through BuildObject, which calls Build again for their parts. One builder
 * serves one graph, since the budget, the marks on open objects and the cache of shared objects
 * carry over from step to step. Bad input ends in a PayloadError that names the member being
 * built, and the target may then be half filled.
 */
#include "shared-data/payload/RecordBuilder.h"

#include "base/DateTime.h"
#include "base/Decimal.h"
#include "base/NullableString.h"
#include "shared-data/payload/PayloadError.h"

#include <algorithm>
#include <cstring>
#include <fmt/format.h>

namespace Brackenvow::Nrbf
{

namespace
{

using Shape = WireType::Shape;

// The deepest record of a real room lies about a dozen objects down.
constexpr int MaxDepth = 48;

// An object is copied for each reference to it, so a small payload could otherwise unfold into gigabytes.
constexpr std::size_t BudgetPerPayloadByte = 32;
// A floor for small payloads: 1,000 payload bytes give 1,048,576 + 32,000 = 1,080,576 to spend.
constexpr std::size_t BaseBudget = 1 << 20;
// Charged for each opened object, so that even objects without members use up the budget.
constexpr std::size_t CostPerObject = 16;

// Marks, in a plan, a wanted member that the payload's class lacks.
constexpr std::uint32_t Missing = UINT32_MAX;

class RecordBuilder
{
public:
    explicit RecordBuilder(const ObjectGraph& graph)
        : _graph(graph), _plans(graph.Layouts.size()), _isOpen(graph.Objects.size()),
          _budget(BaseBudget + BudgetPerPayloadByte * graph.Payload.size())
    {}

    void Build(const Value& value, const WireType& type, void* target)
    {
        // Null is settled before the switch, so an optional is not filled only to hold nothing.
        if (value.Kind == Value::Form::Null)
            return BuildNull(type, target);

        switch (type.Kind)
        {
        case Shape::Primitive:
            return BuildPrimitive(value, type, target);
        case Shape::Text:
            static_cast<std::string*>(target)->assign(TextOf(value, type));
            return;
        case Shape::NullableText:
            *static_cast<NullableString*>(target) = TextOf(value, type);
            return;
        case Shape::Optional:
            return Build(value, *type.Element, type.Resize(target, 1));
        case Shape::Shared:
            return BuildShared(value, type, target);
        case Shape::Value:
            return Build(value, *type.Element, type.Resize(target, 1));
        // Enumerations, records, lists, arrays, maps and pairs all travel as objects of their own.
        default:
            return BuildObject(IndexOf(value, type), type, target);
        }
    }

private:
    /// Where one class of the payload keeps the members that its type wants.
    struct Plan
    {
        // The type that the positions were worked out for; null until the first use.
        const WireType* Type = nullptr;
        // Runs parallel to WantedMembers: entry i tells where wanted member i lies in the
        // payload's class, or is Missing.
        std::vector<std::uint32_t> Positions;
    };

    // An object already built for a shared pointer. Height counts the levels it adds below the
    // place that refers to it.
    struct SharedObject
    {
        const WireType* Type = nullptr;
        std::shared_ptr<void> Element;
        int Height = 0;
    };

    [[noreturn]] void Fail(std::string_view problem) const
    {
        throw PayloadError(fmt::format("Invalid payload: {} (in {}).", problem, _member));
    }

    // The name found may come from the payload, so it is cut to 200 characters.
    [[noreturn]] void FailToFind(const WireType& type, std::string_view found = "something else") const
    {
        Fail(fmt::format("expected {}, found {}", type.Name, found.substr(0, 200)));
    }

    void Spend(std::size_t bytes)
    {
        // Comparing before subtracting keeps the unsigned budget from wrapping around.
        if (bytes > _budget)
            Fail("it unfolds into oversized records");
        _budget -= bytes;
    }

    void Reach(int depth)
    {
        if (depth > MaxDepth)
            Fail("it is nested too deeply");
        // BuildShared reads this maximum to learn how tall an object is.
        _deepest = std::max(_deepest, depth);
    }

    std::uint32_t IndexOf(const Value& value, const WireType& type) const
    {
        // An Object value carries the index itself, while a Reference carries an id that the graph
        // must look up.
        if (value.Kind == Value::Form::Object)
            return static_cast<std::uint32_t>(value.Bits);
        if (value.Kind != Value::Form::Reference)
            FailToFind(type);
        const auto index = _graph.Find(static_cast<std::int32_t>(value.Bits));
        if (!index)
            Fail("it refers to an object that is missing");
        return *index;
    }

    const Object& ObjectOf(const Value& value, const WireType& type, Object::Form form) const
    {
        const Object& object = _graph.Objects[IndexOf(value, type)];
        if (object.Kind != form)
            FailToFind(type);
        return object;
    }

    std::string_view TextOf(const Value& value, const WireType& type)
    {
        const Object& text = ObjectOf(value, type, Object::Form::Text);
        // Charged at each use, because each target gets its own copy of the text.
        Spend(text.Count);
        return _graph.TextOf(text);
    }

    void BuildNull(const WireType& type, void* target) const
    {
        // The shared value gets a new body first; the type inside then decides whether null is
        // allowed.
        if (type.Kind == Shape::Value)
            return BuildNull(*type.Element, type.Resize(target, 1));
        // These shapes have no empty state. Plain text, optionals, shared pointers and containers
        // pass, and stay as they were.
        if (type.Kind == Shape::Primitive || type.Kind == Shape::Enumeration || type.Kind == Shape::Record ||
            type.Kind == Shape::Pair)
            FailToFind(type, "null");
        if (type.Kind == Shape::NullableText)
            *static_cast<NullableString*>(target) = std::nullopt;
    }

    void BuildPrimitive(const Value& value, const WireType& type, void* target)
    {
        // Nothing is converted: an Int32 is refused where an Int64 is wanted, even though the
        // number would fit.
        if (value.Primitive != type.Primitive)
            FailToFind(type);

        switch (type.Primitive)
        {
        case PrimitiveType::Boolean:
            *static_cast<bool*>(target) = value.Bits != 0;
            break;
        case PrimitiveType::DateTime:
        {
            // The fourth kind is a local time in the hour that the end of summer time repeats.
            const auto kind = static_cast<DateTimeKind>(std::min<std::uint64_t>(value.Bits >> DateTimeKindShift, 2));
            // The mask drops the kind and keeps the bits below it.
            const auto ticks = static_cast<std::int64_t>(value.Bits & ((1ULL << DateTimeKindShift) - 1));
            *static_cast<DateTime*>(target) = DateTime(ticks, kind);
            break;
        }
        case PrimitiveType::Decimal:
        {
            // Here Bits is the index of a text object, so it is wrapped in an Object value that
            // TextOf can follow.
            const auto number = Decimal::TryParse(TextOf({Value::Form::Object, {}, value.Bits}, type));
            if (!number)
                FailToFind(type, "other text");
            *static_cast<Decimal*>(target) = *number;
            break;
        }
        default:
            // Copies the first bytes of Bits, which are its low-order ones on a little-endian
            // machine.
            std::memcpy(target, &value.Bits, SizeOf(type.Primitive));
        }
    }

    /// Every reference to one object yields one pointer, since the rules compare effect definitions by identity.
    void BuildShared(const Value& value, const WireType& type, void* target)
    {
        const std::uint32_t index = IndexOf(value, type);
        // The reference survives the nested builds below, because an unordered_map does not move
        // its elements when it grows.
        SharedObject& shared = _shared[index];
        if (shared.Type != type.Element)
        {
            Spend(type.Element->Size);
            // Restarts the maximum to measure this element alone. If _depth is 3 and the element
            // reaches 5, Height becomes 2; a later reference at depth 47 then fails on 49 without
            // building anything.
            const int deepestOutside = std::exchange(_deepest, _depth);
            auto element = type.NewElement();
            BuildObject(index, *type.Element, element.get());
            // Stored once it is complete, so a half-built element is never handed out.
            shared = {type.Element, std::move(element), _deepest - _depth};
            _deepest = deepestOutside;
        }
        // Counts even when it was built before: a chain may arrive tail first, a link at a time.
        Reach(_depth + shared.Height);
        type.Adopt(target, shared.Element);
    }

    void BuildObject(std::uint32_t index, const WireType& type, void* target)
    {
        // Marks the path down from the root, not all that was seen: an object may appear twice
        // side by side, but not inside itself.
        if (_isOpen[index])
            Fail("its references form a cycle");
        _isOpen[index] = true;
        Reach(++_depth);
        Spend(CostPerObject);

        const Object& object = _graph.Objects[index];
        if (object.Kind != (type.Kind == Shape::Array ? Object::Form::Array : Object::Form::Class))
            FailToFind(type);
        if (type.Kind == Shape::Array)
            BuildItems(object, object.Length, type, target);
        else
            BuildClass(object, PlanFor(object, type), target);

        // Not undone when something throws, since BuildRecord drops the builder then.
        --_depth;
        _isOpen[index] = false;
    }

    // The order counts, because BuildClass asks by number: for a list, 0 is _items and 1 is _size.
    static std::vector<std::string_view> WantedMembers(const WireType& type)
    {
        switch (type.Kind)
        {
        case Shape::Enumeration:
            return {"value__"};
        case Shape::List:
            return {"_items", "_size"};
        case Shape::Map:
            return {"KeyValuePairs"};
        default:
            std::vector<std::string_view> names(type.Members.size());
            std::ranges::transform(type.Members, names.begin(), &WireMember::Name);
            return names;
        }
    }

    const Plan& PlanFor(const Object& object, const WireType& type)
    {
        // _plans keeps its size after construction, so the reference that BuildClass holds stays
        // valid while nested objects ask for plans.
        Plan& plan = _plans[object.Layout];
        if (plan.Type == &type)
            return plan;

        const ClassLayout& layout = _graph.Layouts[object.Layout];
        // The names must match exactly, so a derived class is refused where its base is wanted.
        if (layout.Name != type.Name)
            FailToFind(type, layout.Name);
        plan = {&type};
        for (const std::string_view name : WantedMembers(type))
        {
            // Searched by name here, so that further objects of the class need just an index.
            const auto member = std::ranges::find(layout.Members, name, &MemberLayout::Name);
            plan.Positions.push_back(
                member == layout.Members.end() ? Missing : static_cast<std::uint32_t>(member - layout.Members.begin()));
        }
        return plan;
    }

    Value MemberOf(const Object& object, const Plan& plan, std::size_t wanted) const
    {
        return plan.Positions[wanted] == Missing ? Value() : _graph.Values[object.First + plan.Positions[wanted]];
    }

    std::int32_t NumberOf(const Value& value, const WireType& owner) const
    {
        if (value.Primitive != PrimitiveType::Int32)
            FailToFind(owner, "one without its number");
        return static_cast<std::int32_t>(value.Bits);
    }

    void BuildClass(const Object& object, const Plan& plan, void* target)
    {
        const WireType& type = *plan.Type;
        switch (type.Kind)
        {
        case Shape::Enumeration:
        {
            const std::int32_t number = NumberOf(MemberOf(object, plan, 0), type);
            // Writes four bytes, so the C++ enumeration must be four bytes wide.
            std::memcpy(target, &number, sizeof number);
            return;
        }
        case Shape::List:
        {
            const Object& items = ObjectOf(MemberOf(object, plan, 0), *type.Items, Object::Form::Array);
            // A negative size becomes a huge one, as -1 turns into 4,294,967,295, and fails the
            // check below. Spare slots are ignored: size 3 with 4 items builds 3.
            const auto size = static_cast<std::uint32_t>(NumberOf(MemberOf(object, plan, 1), type));
            if (size > items.Length)
                Fail("a list is longer than its items");
            return BuildItems(items, size, *type.Items, target);
        }
        case Shape::Map:
            return BuildMap(MemberOf(object, plan, 0), type, target);
        default:
            // Restored after the loop, so that a later failure is not blamed on a nested member.
            const std::string_view outer = _member;
            for (std::size_t i = 0; i < type.Members.size(); ++i)
            {
                const WireMember& member = type.Members[i];
                _member = member.Name;
                if (plan.Positions[i] != Missing)
                    Build(MemberOf(object, plan, i), member.Type(), member.Locate(target));
            }
            _member = outer;
        }
    }

    Value ItemOf(const Object& array, std::size_t index) const
    {
        // An array's Length may exceed its stored Count; the indexes between them yield a default
        // Value.
        return index < array.Count ? _graph.Values[array.First + index] : Value();
    }

    void BuildItems(const Object& array, std::size_t count, const WireType& type, void* target)
    {
        const WireType& element = *type.Element;
        // Limits the count before it is multiplied and before Resize takes memory for it.
        if (count > _graph.Payload.size())
            Fail("a list is oversized");
        Spend(count * element.Size);
        auto* items = static_cast<std::byte*>(type.Resize(target, count));
        for (std::size_t i = 0; i < count; ++i)
        {
            const Value item = ItemOf(array, i);
            // BuildNull would leave the pointer empty, so the refusal here keeps empty pointers
            // out of lists and arrays.
            if (item.Kind == Value::Form::Null && element.Kind == Shape::Shared)
                FailToFind(element, "null");
            Build(item, element, items + i * element.Size);
        }
    }

    void BuildMap(const Value& pairs, const WireType& type, void* target)
    {
        if (pairs.Kind == Value::Form::Null)
            return;
        const Object& array = ObjectOf(pairs, *type.Items, Object::Form::Array);
        for (std::size_t i = 0; i < array.Length; ++i)
        {
            // Paid pair by pair, so a large Length runs out of budget instead of running on.
            Spend(type.Element->Size);
            const auto pair = type.NewElement();
            Build(ItemOf(array, i), *type.Element, pair.get());
            if (!type.Adopt(target, pair))
                Fail("a map has the same key twice");
        }
    }

    const ObjectGraph& _graph;
    std::vector<Plan> _plans;
    std::vector<bool> _isOpen;
    std::unordered_map<std::uint32_t, SharedObject> _shared;
    std::size_t _budget;
    int _depth = 0;
    int _deepest = 0;
    // Views a name inside a WireMember, which must therefore outlive the builder.
    std::string_view _member = "the root";
};

} // namespace

void BuildRecord(const ObjectGraph& graph, const WireType& type, void* record)
{
    RecordBuilder(graph).Build(graph.Root, type, record);
}

} // namespace Brackenvow::Nrbf
