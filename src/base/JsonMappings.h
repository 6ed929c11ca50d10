/*
 * Maps C++ types to JSON and back through partial specialisations of JsonMapping, chosen by the
 * shape of the type. Containers and wrappers convert their contents with the mapping of the inner
 * type, so nested types recurse down to scalars and enumerations. Reading goes through a
 * JsonReader, whose mode decides how much is tolerated and whose child readers carry the path for
 * errors. A described struct becomes a static table of Field entries, which ReadFields and
 * WriteFields walk.
 */
#pragma once

#include "base/DateTime.h"
#include "base/Decimal.h"
#include "base/EnumNames.h"
#include "base/JsonReader.h"
#include "base/NullableString.h"
#include "base/SharedValue.h"

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// The built-in mappings. Include "base/Json.h" to use them.

namespace Brackenvow
{

// A type added here also needs a ReadScalar overload and an explicit instantiation in
// JsonMappings.cpp.
template <class T>
concept JsonScalar = std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, NullableString> ||
                     std::same_as<T, Decimal> || std::same_as<T, DateTime> || std::same_as<T, JsonValue>;

/// Compiled once, in JsonMappings.cpp.
template <JsonScalar T>
struct JsonMapping<T>
{
    static void Read(const JsonReader& json, T& value);
    static JsonValue Write(const T& value);
};

template <class Enum>
    requires std::is_enum_v<Enum>
struct JsonMapping<Enum>
{
    using Number = std::underlying_type_t<Enum>;

    static void Read(const JsonReader& json, Enum& value)
    {
        if constexpr (DescribedEnum<Enum>)
        {
            // A string must name a declared member in every mode, and so must a number unless the
            // reader is lenient. A lenient number, or one for an enumeration that is not
            // described, is cast without a look-up, as long as it fits the underlying type.
            if (json.Value().IsString() || !json.IsLenient())
                return ReadDeclared(json, value);
        }
        value = static_cast<Enum>(json.As<Number>());
    }

    static JsonValue Write(Enum value) { return static_cast<Number>(value); }

private:
    static void ReadDeclared(const JsonReader& json, Enum& value)
    {
        // A number is turned into its name first, so numbers and names share one look-up and one
        // error message.
        const auto member = TryParseEnum<Enum>(
            json.Value().IsString() ? json.Value().Text() : EnumName(static_cast<Enum>(json.As<Number>())));
        if (member)
        {
            value = *member;
            return;
        }
        std::string names;
        for (const auto& each : EnumMembers<Enum>)
            names.append(names.empty() ? "" : ", ").append(each.Name);
        json.Fail("\"" + json.Value().Text() + "\" is none of " + names);
    }
};

template <class T>
struct JsonMapping<std::optional<T>>
{
    static void Read(const JsonReader& json, std::optional<T>& value)
    {
        // Null empties the optional in every mode, even one that started with a default. A missing
        // struct member leaves that default alone.
        if (json.Value().IsNull())
            value.reset();
        else
            value = json.As<T>();
    }

    static JsonValue Write(const std::optional<T>& value)
    {
        return value ? JsonMapping<T>::Write(*value) : JsonValue();
    }
};

template <class T>
struct JsonMapping<std::shared_ptr<T>>
{
    using Pointee = std::remove_const_t<T>;

    /// Null leaves the pointer as it was constructed, so one that starts filled never needs a check.
    static void Read(const JsonReader& json, std::shared_ptr<T>& value)
    {
        // The pointee is built as a new object instead of being read into the old one, so other
        // holders of the old object see no change.
        if (!json.Value().IsNull())
            value = std::make_shared<Pointee>(json.As<Pointee>());
    }

    static JsonValue Write(const std::shared_ptr<T>& value)
    {
        return value ? JsonMapping<Pointee>::Write(*value) : JsonValue();
    }
};

/// Read and written as the value inside.
template <class T>
struct JsonMapping<SharedValue<T>>
{
    static void Read(const JsonReader& json, SharedValue<T>& value)
    {
        // Filled as a plain T and wrapped afterwards, so value stays as it was when Read throws.
        T read;
        JsonMapping<T>::Read(json, read);
        value = SharedValue<T>(std::move(read));
    }

    static JsonValue Write(const SharedValue<T>& value) { return JsonMapping<T>::Write(*value); }
};

namespace JsonDetail
{

// Lets the vector mapping recognise items that could be null.
template <class T>
inline constexpr bool IsSharedPointer = false;
template <class T>
inline constexpr bool IsSharedPointer<std::shared_ptr<T>> = true;

// Tells which struct members Strict allows to be missing. A SharedValue follows the type inside
// it, so a SharedValue of an optional may be absent too.
template <class T>
inline constexpr bool MayBeAbsent = IsSharedPointer<T> || std::same_as<T, NullableString>;
template <class T>
inline constexpr bool MayBeAbsent<std::optional<T>> = true;
template <class T>
inline constexpr bool MayBeAbsent<SharedValue<T>> = MayBeAbsent<T>;

template <class Range>
JsonValue WriteItems(const Range& items)
{
    JsonValue array = JsonValue::Array();
    for (const auto& item : items)
        array.Add(JsonMapping<typename Range::value_type>::Write(item));
    return array;
}

/// One member of a described struct, with its types erased so that all structs share one reader and one writer.
struct Field
{
    std::string_view Name;
    // Looked at in Strict mode only.
    bool IsRequired = false;
    // The owner must point to the very struct type the table was built for, since both functions
    // cast it back without a check.
    void (*Read)(const JsonReader& json, void* owner) = nullptr;
    JsonValue (*Write)(const void* owner) = nullptr;
};

void ReadFields(const JsonReader& json, void* owner, std::span<const Field> fields);
JsonValue WriteFields(const void* owner, std::span<const Field> fields);

} // namespace JsonDetail

template <class T>
struct JsonMapping<std::vector<T>>
{
    static void Read(const JsonReader& json, std::vector<T>& items)
    {
        // A lenient null passes and has no items, so it gives an empty vector.
        json.ExpectOrNull(JsonValue::Kind::Array);
        // Items from the document replace the defaults; they are not appended to them.
        items.clear();
        items.reserve(json.Value().Items().size());
        for (std::size_t i = 0; i < json.Value().Items().size(); ++i)
        {
            items.push_back(json.Item(i).template As<T>());
            // Null leaves a new shared_ptr empty instead of failing, so null items have to be
            // refused here, in every mode.
            if constexpr (JsonDetail::IsSharedPointer<T>)
            {
                if (!items.back())
                    json.Item(i).Fail("must not be null");
            }
        }
    }

    static JsonValue Write(const std::vector<T>& items) { return JsonDetail::WriteItems(items); }
};

template <class T, std::size_t Count>
struct JsonMapping<std::array<T, Count>>
{
    static void Read(const JsonReader& json, std::array<T, Count>& items)
    {
        // Unlike a vector, an array refuses null in every mode, and its length must match exactly.
        json.Expect(JsonValue::Kind::Array);
        if (json.Value().Items().size() != Count)
            json.Fail("expected " + std::to_string(Count) + " items");
        // Items are read in place, so where the mode lets an item leave out members, these keep
        // the values already in the array.
        for (std::size_t i = 0; i < Count; ++i)
            JsonMapping<T>::Read(json.Item(i), items[i]);
    }

    static JsonValue Write(const std::array<T, Count>& items) { return JsonDetail::WriteItems(items); }
};

/// Any map whose keys are texts, numbers or described enumerations (which are written by name).
template <class Map>
    requires requires { typename Map::mapped_type; }
struct JsonMapping<Map>
{
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    static void Read(const JsonReader& json, Map& map)
    {
        json.ExpectOrNull(JsonValue::Kind::Object);
        map.clear();
        for (const JsonMember& member : json.Value().Members())
        {
            // Made before the key is checked, so that the error can name the entry, as in
            // "Prices.abc: is not a valid key".
            const JsonReader entry = json.Member(member);
            std::optional<Key> key = ParseKey(member.Name);
            if (!key)
                entry.Fail("is not a valid key");
            // A repeated key overwrites the earlier entry, in line with JsonValue::Find, which
            // returns the last match.
            map.insert_or_assign(std::move(*key), entry.As<Value>());
        }
    }

    static JsonValue Write(const Map& map)
    {
        JsonValue object = JsonValue::Object();
        for (const auto& [key, value] : map)
        {
            // JSON names are texts, so a key 7 is written as "7", which ParseKey turns back into
            // 7.
            if constexpr (DescribedEnum<Key>)
                object.Add(EnumName(key), JsonMapping<Value>::Write(value));
            else
                object.Add(JsonValue(key).Text(), JsonMapping<Value>::Write(value));
        }
        return object;
    }

private:
    // Empty when the name is not a declared enumeration member or a number of type Key. Text keys
    // are taken as they stand.
    static std::optional<Key> ParseKey(const std::string& name)
    {
        if constexpr (DescribedEnum<Key>)
            return TryParseEnum<Key>(name);
        else if constexpr (std::is_arithmetic_v<Key>)
            return TryParseNumber<Key>(name);
        else
            return name;
    }
};

/// A described struct. One that declares `static constexpr std::string_view JsonAlias[] = {"Alias", "Member"}` carries
/// that member under both names; on reading, the later one wins.
template <class T>
    requires boost::describe::has_describe_members<T>::value
struct JsonMapping<T>
{
    static void Read(const JsonReader& json, T& value) { JsonDetail::ReadFields(json, &value, Fields()); }
    static JsonValue Write(const T& value) { return JsonDetail::WriteFields(&value, Fields()); }

private:
    // The lambdas capture nothing, so they convert to the plain function pointers in Field. Their
    // casts to T match the &value that Read and Write pass on.
    template <class Member>
    static JsonDetail::Field FieldOf()
    {
        using Type = std::remove_cvref_t<decltype(std::declval<T>().*Member::pointer)>;
        return {
            Member::name, !JsonDetail::MayBeAbsent<Type>,
            [](const JsonReader& json, void* owner) {
                JsonMapping<Type>::Read(json, static_cast<T*>(owner)->*Member::pointer);
            },
            [](const void* owner) { return JsonMapping<Type>::Write(static_cast<const T*>(owner)->*Member::pointer); }};
    }

    template <template <class...> class List, class... Member>
    static std::vector<JsonDetail::Field> ListFields(List<Member...>)
    {
        std::vector<JsonDetail::Field> fields{FieldOf<Member>()...};
        if constexpr (requires { T::JsonAlias; })
        {
            // With {"Alias", "Member"}, an entry for Alias goes directly before Member and shares
            // its Read and Write, so writing gives both names. The alias itself is never required.
            // The second name must be that of a described member, whose entry is copied here.
            const auto member = std::ranges::find(fields, T::JsonAlias[1], &JsonDetail::Field::Name);
            fields.insert(member, {T::JsonAlias[0], false, member->Read, member->Write});
        }
        return fields;
    }

    static std::span<const JsonDetail::Field> Fields()
    {
        using namespace boost::describe;
        // Built on first use and then kept unchanged, so the returned span stays valid. The
        // modifiers take in public members, including inherited ones.
        static const auto fields = ListFields(describe_members < T, mod_public | mod_inherited > {});
        return fields;
    }
};

} // namespace Brackenvow
