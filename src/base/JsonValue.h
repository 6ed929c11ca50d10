#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Brackenvow
{

/// Text that is not JSON, or JSON that does not have the shape asked for.
class JsonError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct JsonMember;

/// A JSON document as a tree of values. Members keep their order and numbers keep their digits, so decimals and 64-bit
/// integers lose nothing. "base/Json.h" maps it to and from typed values.
class JsonValue
{
public:
    enum class Kind
    {
        Null,
        Bool,
        Number,
        String,
        Array,
        Object
    };

    static constexpr std::size_t MaxDepth = 64;

    JsonValue();
    JsonValue(std::string text);
    JsonValue(std::string_view text);
    JsonValue(const char* text);
    /// JSON has no number for infinities and not-a-number, so those become strings.
    JsonValue(double number);
    JsonValue(float number);

    template <std::integral Integer>
    JsonValue(Integer value);

    /// `digits` must be a JSON number.
    static JsonValue Number(std::string digits);
    static JsonValue Array();
    static JsonValue Array(std::vector<JsonValue> items);
    static JsonValue Object();
    static JsonValue Object(std::vector<JsonMember> members);

    /// Throws JsonError, which gives the line and column.
    static JsonValue Parse(std::string_view text);
    /// Compact, unless `indent` asks for that many blanks a level.
    std::string Dump(int indent = 0) const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    /// A string's characters, a number's digits, "true" or "false"; empty for the other kinds.
    const std::string& Text() const { return _text; }
    /// Empty unless this is an array.
    const std::vector<JsonValue>& Items() const { return _items; }
    /// Empty unless this is an object.
    const std::vector<JsonMember>& Members() const { return _members; }
    /// The last member of that name, without regard to case, or null.
    const JsonValue* Find(std::string_view name) const;
    /// As Find, but a missing member reads as JSON null, so that look-ups chain.
    const JsonValue& operator[](std::string_view name) const;

    /// Appends to an array, and returns the stored value.
    JsonValue& Add(JsonValue item);
    /// Appends to an object, and returns the stored value.
    JsonValue& Add(std::string name, JsonValue value);

private:
    Kind _kind = Kind::Null;
    std::string _text;
    std::vector<JsonValue> _items;
    std::vector<JsonMember> _members;
};

struct JsonMember
{
    std::string Name;
    JsonValue Value;
};

inline JsonValue::JsonValue() = default;

template <std::integral Integer>
JsonValue::JsonValue(Integer value) : _kind(std::same_as<Integer, bool> ? Kind::Bool : Kind::Number)
{
    if constexpr (std::same_as<Integer, bool>)
        _text = value ? "true" : "false";
    else
        _text = std::to_string(value);
}

} // namespace Brackenvow
