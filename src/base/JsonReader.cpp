/*
 * Steps through a JSON tree with readers that each point to their parent. No path is built on the
 * way; only when Location or Fail asks for it does Path climb to the root and assemble it.
 */
#include "base/JsonReader.h"

#include <array>

namespace Brackenvow
{
namespace
{

std::string Describe(JsonValue::Kind kind)
{
    // Indexed by JsonValue::Kind, so the order must follow that enumeration.
    constexpr std::array names{"null", "true or false", "a number", "a string", "an array", "an object"};
    return names[static_cast<std::size_t>(kind)];
}

} // namespace

JsonReader JsonReader::Item(std::size_t index) const
{
    Expect(JsonValue::Kind::Array);
    if (index >= _value->Items().size())
        Fail("expected at least " + std::to_string(index + 1) + " items");
    JsonReader item = Child(_value->Items()[index]);
    item._index = index;
    return item;
}

JsonReader JsonReader::Member(const JsonMember& member) const
{
    JsonReader child = Child(member.Value);
    child._name = member.Name;
    return child;
}

JsonReader JsonReader::Member(std::string_view name) const
{
    Expect(JsonValue::Kind::Object);
    // A missing name gives a null value here. The child is made before the check so that the error
    // path includes the missing name.
    JsonReader child = Child((*_value)[name]);
    child._name = name;
    if (!_value->Find(name))
        child.Fail("missing");
    return child;
}

void JsonReader::Expect(JsonValue::Kind kind) const
{
    if (_value->GetKind() != kind)
        Fail("expected " + Describe(kind) + ", found " + Describe(_value->GetKind()));
}

void JsonReader::ExpectOrNull(JsonValue::Kind kind) const
{
    if (!IsLenient() || !_value->IsNull())
        Expect(kind);
}

std::string JsonReader::Location() const
{
    // Origin "a.json" and path "Phases[0].Min" give "a.json: Phases[0].Min"; at the root the
    // origin stands alone.
    return std::string(_origin) + (_parent && !_origin.empty() ? ": " : "") + Path();
}

void JsonReader::Fail(std::string_view problem) const
{
    const std::string location = Location();
    throw JsonError((location.empty() ? "" : location + ": ") + std::string(problem));
}

JsonReader JsonReader::Child(const JsonValue& value) const
{
    JsonReader child(value, _mode, _origin);
    // The child keeps this address, so this reader must stay alive and in place while the child is
    // used.
    child._parent = this;
    return child;
}

std::string JsonReader::Path() const
{
    if (!_parent)
        return {};
    const std::string above = _parent->Path();
    if (_parent->_value->IsArray())
        return above + "[" + std::to_string(_index) + "]";
    return above + (above.empty() ? "" : ".") + std::string(_name);
}

} // namespace Brackenvow
