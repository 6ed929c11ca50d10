#pragma once

#include "base/Json.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <map>

namespace Brackenvow::Bake
{

/// A value from a source that remembers its file and field, for faults that only show once the sources are combined.
template <class T>
struct Located
{
    T Value{};
    /// Empty when the source left the field out.
    std::string Location;

    explicit operator bool() const { return !Location.empty(); }
    const T& operator*() const { return Value; }
    const T* operator->() const { return &Value; }

    [[noreturn]] void Fail(const std::string& problem) const { throw JsonError(Location + ": " + problem); }
};

/// The name of something that is declared elsewhere.
using Reference = Located<std::string>;

/// A number that a source must give as more than 0.
struct Positive
{
    float Value = 1;

    operator float() const { return Value; }
};

/// Fails at the reference when the map has no such entry. `kind` says what the map holds.
template <class T>
const T& Resolve(const Reference& name, const std::map<std::string, T>& declared, const std::string& kind)
{
    const auto found = declared.find(*name);
    if (found == declared.end())
        name.Fail("there is no " + kind + " \"" + *name + "\"");
    return found->second;
}

/// Members that the file leaves out keep their defaults; unknown ones are faults.
template <class T>
T ReadSource(const std::filesystem::path& file)
{
    const JsonValue document = ParseJsonFile(file);
    const std::string origin = file.string();
    return JsonReader(document, JsonMode::Sparse, origin).As<T>();
}

} // namespace Brackenvow::Bake

namespace Brackenvow
{

template <class T>
struct JsonMapping<Bake::Located<T>>
{
    static void Read(const JsonReader& json, Bake::Located<T>& value) { value = {json.As<T>(), json.Location()}; }
    static JsonValue Write(const Bake::Located<T>& value) { return ToJsonValue(*value); }
};

template <>
struct JsonMapping<Bake::Positive>
{
    static void Read(const JsonReader& json, Bake::Positive& number)
    {
        number.Value = json.As<float>();
        if (!(number.Value > 0))
            json.Fail("must be above 0");
    }

    static JsonValue Write(Bake::Positive number) { return number.Value; }
};

/// A vector is a list of numbers, or one number for all its components.
template <glm::length_t Length>
struct JsonMapping<glm::vec<Length, float>>
{
    static void Read(const JsonReader& json, glm::vec<Length, float>& vector)
    {
        if (!json.Value().IsArray())
        {
            vector = glm::vec<Length, float>(json.As<float>());
            return;
        }
        const auto numbers = json.As<std::array<float, Length>>();
        for (glm::length_t i = 0; i < Length; ++i)
            vector[i] = numbers[i];
    }

    static JsonValue Write(const glm::vec<Length, float>& vector)
    {
        JsonValue numbers = JsonValue::Array();
        for (glm::length_t i = 0; i < Length; ++i)
            numbers.Add(vector[i]);
        return numbers;
    }
};

} // namespace Brackenvow
