#pragma once

#include "base/JsonValue.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Brackenvow
{

enum class JsonMode
{
    /// For what a peer sends: unknown members are skipped, missing ones keep their defaults, null reads as an empty
    /// text, list or map, and an enumeration may hold any number.
    Lenient,
    /// For content that leaves out its defaults: as Strict, but any member may be missing.
    Sparse,
    /// For content: an unknown member, an undeclared enumeration value or a missing member is an error. Only members
    /// that can be absent (optional, shared_ptr, NullableString) may be left out.
    Strict
};

/// How a type is read and written. Specialise it to plug a type in; "base/Json.h" has an example.
template <class T>
struct JsonMapping;

/// A place in a document that is being read, which knows its path for error messages. It refers to the document and
/// to the reader it came from, and must outlive neither.
class JsonReader
{
public:
    /// `origin`, such as a file name, goes in front of every location.
    JsonReader(const JsonValue& document, JsonMode mode, std::string_view origin = {})
        : _value(&document), _mode(mode), _origin(origin)
    {}

    const JsonValue& Value() const { return *_value; }
    JsonMode Mode() const { return _mode; }
    bool IsLenient() const { return _mode == JsonMode::Lenient; }

    JsonReader Item(std::size_t index) const;
    JsonReader Member(const JsonMember& member) const;
    /// Fails when the object has no such member.
    JsonReader Member(std::string_view name) const;

    /// Reads this place as a T.
    template <class T>
    T As() const
    {
        T value{};
        JsonMapping<T>::Read(*this, value);
        return value;
    }

    /// Fails unless the value is of that kind.
    void Expect(JsonValue::Kind kind) const;
    /// As Expect, but a lenient reader lets null through, for a type that has an empty value.
    void ExpectOrNull(JsonValue::Kind kind) const;
    /// The origin and the path, as error messages give them.
    std::string Location() const;
    /// Throws a JsonError such as "Phases[0].Min: expected a number, found a string".
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    JsonReader Child(const JsonValue& value) const;
    std::string Path() const;

    const JsonValue* _value;
    JsonMode _mode;
    std::string_view _origin;
    const JsonReader* _parent = nullptr;
    std::string_view _name;
    std::size_t _index = 0;
};

} // namespace Brackenvow
