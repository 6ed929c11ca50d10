/*
 * Builds, searches and prints JSON trees. Parse feeds the text to the nlohmann parser, whose
 * events TreeBuilder turns into nested JsonValue objects, with a stack of the containers still
 * open. Numbers are stored as text throughout, and Dump copies that text out unchanged. Errors in
 * the text leave Parse as JsonError exceptions thrown from inside the builder's callbacks.
 */
#include "base/JsonValue.h"

#include "base/TextFormat.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Brackenvow
{
namespace
{

/// Builds the tree from the parser's events, which alone still have a number's digits.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json>
{
public:
    JsonValue Root;

    // Empty braces make a default JsonValue, which is null.
    bool null() override { return Place({}); }
    bool boolean(bool value) override { return Place(value); }
    bool number_integer(number_integer_t value) override { return Place(value); }
    bool number_unsigned(number_unsigned_t value) override { return Place(value); }
    bool string(string_t& text) override { return Place(std::move(text)); }
    // JSON text has no binary values; returning false would stop the parser.
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(JsonValue::Object()); }
    bool start_array(std::size_t) override { return Open(JsonValue::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool number_float(number_float_t, const string_t& digits) override
    {
        // The parser hands the digits over with the C locale's decimal mark.
        return Place(JsonValue::Number(ReplaceAll(digits, ",", ".")));
    }

    bool key(string_t& name) override
    {
        // Kept until the member's value arrives, when Store moves it into the parent.
        _name = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override
    {
        // Leaves out the library's error code in front, and the quotation behind, which could be of a secret.
        std::string_view message = error.what();
        message.remove_prefix(message.find("] ") + 2);
        throw JsonError("Invalid JSON: " + std::string(message.substr(0, message.find("; last read"))));
    }

private:
    // Puts a value where the parse stands: at the root when no container is open, otherwise at the
    // end of the innermost one. The returned reference holds until that parent grows again.
    JsonValue& Store(JsonValue value)
    {
        if (_open.empty())
            return Root = std::move(value);
        JsonValue& parent = *_open.back();
        return parent.IsArray() ? parent.Add(std::move(value)) : parent.Add(std::move(_name), std::move(value));
    }

    bool Place(JsonValue value)
    {
        Store(std::move(value));
        return true;
    }

    bool Open(JsonValue container)
    {
        // With 64 containers open, the 65th is refused. This also bounds the recursion of Write
        // and of the destructor for parsed trees.
        if (_open.size() >= JsonValue::MaxDepth)
            throw JsonError("Invalid JSON: nested too deeply");
        _open.push_back(&Store(std::move(container)));
        return true;
    }

    bool Close()
    {
        _open.pop_back();
        return true;
    }

    // Pointers from the root down to the innermost open container. They stay valid because only
    // the innermost one grows, and its earlier children are closed and no longer on the stack.
    std::vector<JsonValue*> _open;
    std::string _name;
};

void WriteString(std::string& out, const std::string& text)
{
    // Printable ASCII without quotes or backslashes needs no escaping and is copied directly. The
    // rest goes through the library, which escapes it, keeps other characters as UTF-8 and
    // replaces invalid bytes instead of throwing.
    if (std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; }))
        out.append(1, '"').append(text).append(1, '"');
    else
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Write(std::string& out, const JsonValue& value, std::size_t indent, std::size_t level)
{
    if (value.IsString())
        return WriteString(out, value.Text());
    if (!value.IsArray() && !value.IsObject())
    {
        // Null has an empty text, so its word is supplied here; the other scalars print the text
        // they store.
        out += value.IsNull() ? std::string_view("null") : value.Text();
        return;
    }

    const auto breakLine = [&](std::size_t depth) {
        if (indent > 0)
            out.append(1, '\n').append(indent * depth, ' ');
    };
    // One of the two lists is always empty, so the sum is the size of the one in use.
    const std::size_t count = value.Items().size() + value.Members().size();
    out += value.IsArray() ? '[' : '{';
    for (std::size_t i = 0; i < count; ++i)
    {
        if (i > 0)
            out += ',';
        // With indent 2, the array 1, 2 at level 0 puts each item on its own line behind 2 blanks
        // and the closing bracket on a line behind none. An empty container stays "[]" or "{}".
        breakLine(level + 1);
        if (value.IsObject())
        {
            WriteString(out, value.Members()[i].Name);
            out += indent > 0 ? ": " : ":";
        }
        Write(out, value.IsArray() ? value.Items()[i] : value.Members()[i].Value, indent, level + 1);
    }
    if (count > 0)
        breakLine(level);
    out += value.IsArray() ? ']' : '}';
}

} // namespace

JsonValue::JsonValue(std::string text) : _kind(Kind::String), _text(std::move(text)) {}

JsonValue::JsonValue(std::string_view text) : JsonValue(std::string(text)) {}

// Without this overload a literal would be ambiguous between std::string and std::string_view. The
// pointer must not be null.
JsonValue::JsonValue(const char* text) : JsonValue(std::string(text)) {}

JsonValue::JsonValue(double number)
    : _kind(std::isfinite(number) ? Kind::Number : Kind::String), _text(FormatNumber(number))
{}

JsonValue::JsonValue(float number)
    : _kind(std::isfinite(number) ? Kind::Number : Kind::String), _text(FormatNumber(number))
{}

JsonValue JsonValue::Number(std::string digits)
{
    // The digits are not checked, and Dump writes them without quotes, so a bad text here gives
    // output that is not JSON.
    JsonValue value(std::move(digits));
    value._kind = Kind::Number;
    return value;
}

JsonValue JsonValue::Array()
{
    return Array({});
}

JsonValue JsonValue::Array(std::vector<JsonValue> items)
{
    JsonValue value;
    value._kind = Kind::Array;
    value._items = std::move(items);
    return value;
}

JsonValue JsonValue::Object()
{
    return Object({});
}

JsonValue JsonValue::Object(std::vector<JsonMember> members)
{
    JsonValue value;
    value._kind = Kind::Object;
    value._members = std::move(members);
    return value;
}

JsonValue JsonValue::Parse(std::string_view text)
{
    TreeBuilder builder;
    // The result can be ignored, because parse_error throws instead of returning false.
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.Root);
}

std::string JsonValue::Dump(int indent) const
{
    std::string out;
    // A negative indent counts as 0, which means compact.
    Write(out, *this, static_cast<std::size_t>(std::max(indent, 0)), 0);
    return out;
}

const JsonValue* JsonValue::Find(std::string_view name) const
{
    // Searches from the back, so of {"a": 1, "A": 2} a look-up of "a" finds 2. The pointer is
    // valid until the object gets another member.
    const auto member = std::find_if(_members.rbegin(), _members.rend(),
                                     [&](const JsonMember& each) { return EqualsIgnoreCase(each.Name, name); });
    return member == _members.rend() ? nullptr : &member->Value;
}

const JsonValue& JsonValue::operator[](std::string_view name) const
{
    // One null shared by all failed look-ups. It has no members, so value["a"]["b"] is null as
    // well when "a" is missing.
    static const JsonValue missing;
    const JsonValue* value = Find(name);
    return value ? *value : missing;
}

JsonValue& JsonValue::Add(JsonValue item)
{
    if (!IsArray())
        throw std::logic_error("Items can be added to a JSON array only.");
    // The reference lasts until the next Add to this array, which may move the items.
    return _items.emplace_back(std::move(item));
}

JsonValue& JsonValue::Add(std::string name, JsonValue value)
{
    if (!IsObject())
        throw std::logic_error("Members can be added to a JSON object only.");
    // As with arrays, the next Add may move the members and end the reference. A name already
    // present is not replaced but added again, and Find then returns the new one.
    return _members.emplace_back(std::move(name), std::move(value)).Value;
}

} // namespace Brackenvow
