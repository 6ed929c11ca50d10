/*
 * Specialises JsonMapping so that the JSON code can convert float vectors and colours.
 */
#pragma once

#include "base/Json.h"
#include "engine/scene/Color.h"
#include "engine/scene/Math.h"

// How content files spell vectors, [x, y, z], and colours, "#rrggbb" or "#rrggbbaa".
namespace Brackenvow
{
// One partial specialisation serves Vector2, Vector3 and Vector4, and has to stay in the header as
// a template.
template <glm::length_t Count>
struct JsonMapping<glm::vec<Count, float>>
{
    static void Read(const JsonReader& json, glm::vec<Count, float>& vector)
    {
        // Reading by way of an array leaves the check of the elements to the mapping for arrays.
        const auto numbers = json.As<std::array<float, Count>>();
        for (glm::length_t index = 0; index < Count; ++index)
            vector[index] = numbers[std::size_t(index)];
    }

    static JsonValue Write(const glm::vec<Count, float>& vector)
    {
        JsonValue numbers = JsonValue::Array();
        for (glm::length_t index = 0; index < Count; ++index)
            numbers.Add(vector[index]);
        return numbers;
    }
};

// A full specialisation is no longer a template, so its functions are defined once, in
// MathJson.cpp.
template <>
struct JsonMapping<Color>
{
    static void Read(const JsonReader& json, Color& color);
    static JsonValue Write(const Color& color);
};
} // namespace Brackenvow
