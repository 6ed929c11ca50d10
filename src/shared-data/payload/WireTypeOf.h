/*
 * Builds the description that lets type-erased code read and fill a C++ type. WireTypeOf calls the
 * Describe overload chosen by a Tag, adds the size and keeps the result. Holders and containers
 * ask for their element's description at once, while records store a function that finds it later.
 * That delay is what lets a record contain a list of its own kind. The lambdas cast from void*, so
 * they must be given a value of exactly the type described.
 */
#pragma once

#include "base/SharedValue.h"
#include "shared-data/payload/SharedTypes.h"
#include "shared-data/payload/TypeNames.h"
#include "shared-data/payload/WireType.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

namespace Brackenvow::Nrbf
{

// Derives each type's WireType from its declaration. There is one overload of Describe for each shape.

template <class T>
const WireType& WireTypeOf();

// An empty value that selects an overload of Describe without constructing a T.
template <class T>
using Tag = std::type_identity<T>;
using Shape = WireType::Shape;

// Primitives get no functions for access, since their bytes are copied directly according to
// Primitive.
#define BRACKENVOW_DESCRIBE_PRIMITIVE(Type, WireName)                                                                  \
    inline WireType Describe(Tag<Type>)                                                                                \
    {                                                                                                                  \
        return {.Kind = Shape::Primitive, .Name = "System." #WireName, .Primitive = PrimitiveType::WireName};          \
    }
BRACKENVOW_DESCRIBE_PRIMITIVE(bool, Boolean)
BRACKENVOW_DESCRIBE_PRIMITIVE(std::uint16_t, UInt16)
BRACKENVOW_DESCRIBE_PRIMITIVE(std::int32_t, Int32)
BRACKENVOW_DESCRIBE_PRIMITIVE(std::uint32_t, UInt32)
BRACKENVOW_DESCRIBE_PRIMITIVE(std::int64_t, Int64)
BRACKENVOW_DESCRIBE_PRIMITIVE(float, Single)
BRACKENVOW_DESCRIBE_PRIMITIVE(double, Double)
BRACKENVOW_DESCRIBE_PRIMITIVE(Decimal, Decimal)
BRACKENVOW_DESCRIBE_PRIMITIVE(DateTime, DateTime)

#define BRACKENVOW_DESCRIBE_ENUMERATION(Type)                                                                          \
    inline WireType Describe(Tag<Type>)                                                                                \
    {                                                                                                                  \
        return {.Kind = Shape::Enumeration, .Name = EnumerationName(#Type)};                                           \
    }
BRACKENVOW_FOR_EACH_SHARED_ENUMERATION(BRACKENVOW_DESCRIBE_ENUMERATION)

inline WireType Describe(Tag<std::string>)
{
    return {.Kind = Shape::Text, .Name = "System.String"};
}

inline WireType Describe(Tag<NullableString>)
{
    return {.Kind = Shape::NullableText, .Name = "System.String"};
}

// Owner is the type that the void* really points to, which may be derived from the class that
// declares the member.
template <class Owner, auto Pointer>
WireMember MemberOf(std::string name)
{
    using Type = std::remove_cvref_t<decltype(std::declval<Owner>().*Pointer)>;
    // Stores the address of WireTypeOf without calling it. A call would re-enter the static
    // initialization still under way when a record contains its own kind.
    return {std::move(name), &WireTypeOf<Type>,
            [](void* owner) -> void* { return &(static_cast<Owner*>(owner)->*Pointer); }};
}

/// Own members come first, then those of each base, nearest first.
template <class Record, class Level = Record>
void AddMembers(std::vector<WireMember>& members)
{
    using namespace boost::describe;
    // Empty for the record's own members, so that MemberName adds a prefix to inherited ones
    // alone.
    const std::string_view base = std::same_as<Record, Level> ? "" : InfoOf(Tag<Level>{}).Name;
    boost::mp11::mp_for_each<describe_members<Level, mod_public>>([&]<class Member>(Member) {
        // Passes Record, not Level: Locate receives the whole record, and the member pointer then
        // finds the base part within it.
        members.push_back(MemberOf<Record, Member::pointer>(MemberName(Member::name, base)));
    });
    boost::mp11::mp_for_each<describe_bases<Level, mod_public>>(
        [&]<class Base>(Base) { AddMembers<Record, typename Base::type>(members); });
}

// The constraint keeps this overload to types with an InfoOf, so it does not compete for strings
// or containers.
template <class Record>
    requires requires { InfoOf(Tag<Record>{}); }
WireType Describe(Tag<Record> tag)
{
    WireType type{.Kind = Shape::Record, .Name = RecordName(InfoOf(tag)), .IsSerializable = SerializableRecord<Record>};
    AddMembers<Record>(type.Members);
    return type;
}

// Works for optionals and shared pointers alike; an empty one yields no elements.
template <class Holder>
WireType::Elements ViewHolder(const void* value)
{
    const Holder& holder = *static_cast<const Holder*>(value);
    return holder ? WireType::Elements{&*holder, 1} : WireType::Elements{};
}

// Needs a container that stores its elements contiguously. std::to_address does not dereference
// the iterator, so an empty container is fine.
template <class Container>
WireType::Elements ViewContainer(const void* value)
{
    const Container& container = *static_cast<const Container*>(value);
    return {std::to_address(container.begin()), container.size()};
}

template <class T>
WireType Describe(Tag<std::optional<T>>)
{
    const WireType& element = WireTypeOf<T>();
    // Only value types are wrapped: an optional std::int32_t is named as a Nullable of
    // System.Int32, while an optional record goes by the record's own name.
    const bool isValueType = element.Kind == Shape::Primitive || element.Kind == Shape::Enumeration;
    return {
        .Kind = Shape::Optional,
        .Name = isValueType ? NullableName(element.Name) : element.Name,
        .Element = &element,
        .View = &ViewHolder<std::optional<T>>,
        .Resize = [](void* value, std::size_t) -> void* { return &static_cast<std::optional<T>*>(value)->emplace(); }};
}

template <class T>
WireType Describe(Tag<std::shared_ptr<T>>)
{
    using Element = std::remove_const_t<T>;
    // The element is made without const so that it can be filled, and becomes a pointer to T,
    // const or not, when adopted. The cast in Adopt relies on the element coming from NewElement
    // of the same description.
    return {.Kind = Shape::Shared,
            .Name = WireTypeOf<Element>().Name,
            .Element = &WireTypeOf<Element>(),
            .View = &ViewHolder<std::shared_ptr<T>>,
            .NewElement = []() -> std::shared_ptr<void> { return std::make_shared<Element>(); },
            .Adopt =
                [](void* value, const std::shared_ptr<void>& element) {
                    *static_cast<std::shared_ptr<T>*>(value) = std::static_pointer_cast<Element>(element);
                    // A pointer has no key that could clash, so adopting cannot fail.
                    return true;
                }};
}

template <class T>
WireType Describe(Tag<SharedValue<T>>)
{
    const WireType& element = WireTypeOf<T>();
    return {.Kind = Shape::Value,
            .Name = element.Name,
            .Element = &element,
            .View = [](const void* value) -> WireType::Elements {
                // The first star yields the SharedValue and the second the T inside it. There is
                // one element in any case, as this holder has no empty state here.
                return {&**static_cast<const SharedValue<T>*>(value), 1};
            },
            .Resize = [](void* value, std::size_t) -> void* {
                // Replaces the body instead of changing it, so other holders of the old one see no
                // difference. The raw pointer stays valid after the return because the shared
                // value now owns the body; filling must be finished before the value is shared
                // further.
                const auto body = std::make_shared<T>();
                *static_cast<SharedValue<T>*>(value) = SharedValue<T>(std::shared_ptr<const T>(body));
                return body.get();
            }};
}

// Leaves Resize unset: vectors add their own, while maps take their pairs one at a time through
// Adopt.
template <class Container>
WireType DescribeArray()
{
    const WireType& element = WireTypeOf<typename Container::value_type>();
    return {.Kind = Shape::Array, .Name = element.Name + "[]", .Element = &element, .View = &ViewContainer<Container>};
}

template <class T>
WireType Describe(Tag<std::vector<T>>)
{
    static_assert(!std::is_arithmetic_v<T>, "The writer has no arrays of primitives, because no record needs one.");
    WireType array = DescribeArray<std::vector<T>>();
    array.Resize = [](void* value, std::size_t count) -> void* {
        auto& items = *static_cast<std::vector<T>*>(value);
        // The pointer returned below lasts until the vector is next resized.
        items.resize(count);
        return items.data();
    };
    // An element type opts into travelling as a bare array by declaring TravelsInArray; otherwise
    // the vector becomes a list.
    if constexpr (requires { T::TravelsInArray; })
        return array;
    // The list's own Element, View and Resize stay null. They are found on Items, which works on
    // the same vector.
    return {.Kind = Shape::List, .Name = ListName(array.Element->Name), .Items = std::make_shared<WireType>(array)};
}

template <class Key, class Value>
WireType Describe(Tag<std::pair<Key, Value>>)
{
    using Pair = std::pair<Key, Value>;
    // The names "key" and "value" are matched against the payload as they stand, without the form
    // that MemberName gives to record members.
    return {.Kind = Shape::Pair,
            .Name = PairName(WireTypeOf<Key>().Name, WireTypeOf<Value>().Name),
            .Members = {MemberOf<Pair, &Pair::first>("key"), MemberOf<Pair, &Pair::second>("value")}};
}

template <class Key, class Value>
WireType Describe(Tag<OrderedMap<Key, Value>>)
{
    using Map = OrderedMap<Key, Value>;
    using Pair = typename Map::value_type;
    // The reference can be kept, because descriptions are never destroyed.
    const std::string& key = WireTypeOf<Key>().Name;
    return {.Kind = Shape::Map,
            .Name = MapName(key, WireTypeOf<Value>().Name),
            .Element = &WireTypeOf<Pair>(),
            .Items = std::make_shared<WireType>(DescribeArray<Map>()),
            .Comparer = std::make_shared<WireType>(WireType{.Kind = Shape::Record, .Name = ComparerName(key)}),
            .NewElement = []() -> std::shared_ptr<void> { return std::make_shared<Pair>(); },
            .Adopt =
                [](void* value, const std::shared_ptr<void>& element) {
                    // The pair is moved from, so the caller must not use the element again.
                    Pair& pair = *static_cast<Pair*>(element.get());
                    // try_emplace keeps the entry already there, and its false tells the caller
                    // that the key was a duplicate.
                    return static_cast<Map*>(value)->try_emplace(std::move(pair.first), std::move(pair.second)).second;
                }};
}

// Comes after the overloads, because a Describe declared further down could go unseen for types
// from other namespaces.
template <class T>
const WireType& WireTypeOf()
{
    // Never destroyed, so that a thread that is still decoding while the process exits finds it whole.
    static const WireType& type = *[] {
        // A function's static is initialized once, even when several threads ask for the type at
        // the same time.
        auto* described = new WireType(Describe(Tag<T>{}));
        // Set here because no Describe does it. Descriptions made outside this function, such as
        // Items and Comparer, keep a Size of 0, so code that steps through an array must use the
        // element's Size.
        described->Size = sizeof(T);
        return described;
    }();
    return type;
}

} // namespace Brackenvow::Nrbf
