/*
 * Converts scalars between JSON and C++, and reads and writes described structs through
 * type-erased field tables. JsonMapping<T>::Read hands a scalar to the ReadScalar overload for its
 * type, which checks the kind and then parses the value's text. Failures go through the
 * JsonReader, so their messages carry the path. ReadFields and WriteFields serve every described
 * struct.
 */
#include "base/JsonMappings.h"

#include "base/Saturate.h"

namespace Brackenvow
{
namespace
{

using Kind = JsonValue::Kind;

// bool is integral too, but overload resolution prefers the plain bool function below to this
// template.
template <std::integral Integer>
void ReadScalar(const JsonReader& json, Integer& value)
{
    json.Expect(Kind::Number);
    auto number = TryParseNumber<Integer>(json.Value().Text());
    if (!number)
    {
        // Some writers give a whole number a point or an exponent.
        const auto exact = Decimal::TryParse(json.Value().Text());
        // A number equal to its rounded self is whole: 1.0 and 1e3 pass and are parsed again as 1
        // and 1000, while 1.5 leaves number empty. The second parse applies the range of Integer
        // as well.
        if (exact && exact->Round() == *exact)
            number = TryParseNumber<Integer>(exact->Round().ToString());
    }
    if (!number)
    {
        using Limits = std::numeric_limits<Integer>;
        json.Fail("expected a whole number from " + std::to_string(Limits::min()) + " to " +
                  std::to_string(Limits::max()) + ", found " + json.Value().Text());
    }
    value = *number;
}

template <std::floating_point Real>
void ReadScalar(const JsonReader& json, Real& value)
{
    const std::string& text = json.Value().Text();
    // Non-finite numbers are kept as strings, so these three texts skip the kind check.
    if (text != "NaN" && text != "Infinity" && text != "-Infinity")
        json.Expect(Kind::Number);
    // The parser has refused what is too large for a double, so what still does not fit one is too small.
    const auto number = TryParseNumber<Real>(text);
    // When Real cannot be parsed directly, the text is read as a double and narrowed by Saturate,
    // or taken as 0 if that fails too.
    value = number ? *number : Saturate<Real>(TryParseNumber<double>(text).value_or(0));
}

void ReadScalar(const JsonReader& json, bool& value)
{
    json.Expect(Kind::Bool);
    value = json.Value().Text() == "true";
}

void ReadScalar(const JsonReader& json, std::string& value)
{
    json.ExpectOrNull(Kind::String);
    // A null that a lenient reader let through has no text, so it gives an empty string.
    value = json.Value().Text();
}

void ReadScalar(const JsonReader& json, NullableString& value)
{
    // Null means absent in every mode; other values take the string check.
    value = json.Value().IsNull() ? NullableString() : NullableString(json.As<std::string>());
}

void ReadScalar(const JsonReader& json, Decimal& value)
{
    json.Expect(Kind::Number);
    const auto number = Decimal::TryParse(json.Value().Text());
    if (!number)
        json.Fail(json.Value().Text() + " is too large for a decimal");
    value = *number;
}

void ReadScalar(const JsonReader& json, DateTime& value)
{
    json.Expect(Kind::String);
    const auto time = DateTime::Parse(json.Value().Text());
    if (!time)
        json.Fail("expected an ISO 8601 date and time, found \"" + json.Value().Text() + "\"");
    value = *time;
}

void ReadScalar(const JsonReader& json, JsonValue& value)
{
    value = json.Value();
}

} // namespace

template <JsonScalar T>
void JsonMapping<T>::Read(const JsonReader& json, T& value)
{
    ReadScalar(json, value);
}

template <JsonScalar T>
JsonValue JsonMapping<T>::Write(const T& value)
{
    // Decimal goes through Number because its plain text would become a JSON string. The last
    // branch relies on the converting constructors of JsonValue.
    if constexpr (std::same_as<T, NullableString>)
        return value.IsAbsent() ? JsonValue() : JsonValue(std::string_view(value));
    else if constexpr (std::same_as<T, Decimal>)
        return JsonValue::Number(value.ToString());
    else if constexpr (std::same_as<T, DateTime>)
        return value.ToIso8601();
    else
        return value;
}

// The bodies of Read and Write are visible only here, so a type that meets JsonScalar but is not
// listed, such as char, compiles elsewhere and then fails to link.
template struct JsonMapping<bool>;
template struct JsonMapping<signed char>;
template struct JsonMapping<unsigned char>;
template struct JsonMapping<short>;
template struct JsonMapping<unsigned short>;
template struct JsonMapping<int>;
template struct JsonMapping<unsigned>;
template struct JsonMapping<long>;
template struct JsonMapping<unsigned long>;
template struct JsonMapping<long long>;
template struct JsonMapping<unsigned long long>;
template struct JsonMapping<float>;
template struct JsonMapping<double>;
template struct JsonMapping<std::string>;
template struct JsonMapping<NullableString>;
template struct JsonMapping<Decimal>;
template struct JsonMapping<DateTime>;
template struct JsonMapping<JsonValue>;

void JsonDetail::ReadFields(const JsonReader& json, void* owner, std::span<const Field> fields)
{
    json.Expect(Kind::Object);
    for (const JsonMember& member : json.Value().Members())
    {
        // Members are read in document order, so when a name is repeated the later one is read
        // last.
        const auto field =
            std::ranges::find_if(fields, [&](const Field& each) { return EqualsIgnoreCase(each.Name, member.Name); });
        if (field != fields.end())
            field->Read(json.Member(member), owner);
        else if (!json.IsLenient())
            json.Member(member).Fail("unknown member");
    }

    // Sparse has refused unknown members above but accepts missing ones, as Lenient does.
    if (json.Mode() != JsonMode::Strict)
        return;
    for (const Field& field : fields)
    {
        if (field.IsRequired)
            json.Member(field.Name); // fails when it is missing
    }
}

JsonValue JsonDetail::WriteFields(const void* owner, std::span<const Field> fields)
{
    JsonValue object = JsonValue::Object();
    // Null fields are written too, so the output has one member for each entry of the table.
    for (const Field& field : fields)
        object.Add(std::string(field.Name), field.Write(owner));
    return object;
}

} // namespace Brackenvow
