#pragma once

#include "base/JsonMappings.h"

#include <filesystem>
#include <string>
#include <string_view>

// JSON to typed values and back. It covers numbers, texts, Decimal, DateTime, enumerations, optional, shared_ptr,
// vector, array, maps, JsonValue itself, and any struct described with BOOST_DESCRIBE_STRUCT. Member names are matched
// without regard to case. Enumerations are written as numbers and read as numbers or names.
//
// Another type plugs in by a specialisation:
//
//     template <>
//     struct JsonMapping<Point>
//     {
//         static void Read(const JsonReader& json, Point& point)
//         {
//             point = {json.Item(0).As<int>(), json.Item(1).As<int>()};
//         }
//         static JsonValue Write(const Point& point) { return JsonValue::Array({point.X, point.Y}); }
//     };

namespace Brackenvow
{

template <class T>
JsonValue ToJsonValue(const T& value)
{
    return JsonMapping<T>::Write(value);
}

template <class T>
std::string ToJson(const T& value, int indent = 0)
{
    return ToJsonValue(value).Dump(indent);
}

/// Throws a JsonError that names the path of the field at fault.
template <class T>
T FromJsonValue(const JsonValue& json, JsonMode mode = JsonMode::Lenient)
{
    return JsonReader(json, mode).As<T>();
}

template <class T>
T FromJson(std::string_view text, JsonMode mode = JsonMode::Lenient)
{
    return FromJsonValue<T>(JsonValue::Parse(text), mode);
}

/// Throws a JsonError when the file cannot be read or is not JSON.
JsonValue ParseJsonFile(const std::filesystem::path& file);

/// Throws a JsonError that names the file and the field at fault.
template <class T>
T ReadJsonFile(const std::filesystem::path& file, JsonMode mode = JsonMode::Strict)
{
    const JsonValue document = ParseJsonFile(file);
    try
    {
        return FromJsonValue<T>(document, mode);
    }
    catch (const JsonError& error)
    {
        throw JsonError(file.string() + ": " + error.what());
    }
}

} // namespace Brackenvow
