#pragma once

#include "engine/scene/Math.h"

#include <tiny_gltf.h>

#include <cstdint>
#include <string_view>
#include <vector>

/// Checked reading of a parsed glTF file. Whatever points outside the file throws std::runtime_error.
namespace Brackenvow::Gltf
{
[[noreturn]] void Fail(std::string_view what);

template <class T>
const T& At(const std::vector<T>& list, int index)
{
    if (index < 0 || std::size_t(index) >= list.size())
        Fail("it refers to something that it does not hold");
    return list[std::size_t(index)];
}

/// Each element widened to four reals; missing components are 0, 0, 0, 1.
std::vector<Vector4> ReadVectors(const tinygltf::Model& file, int accessor);
std::vector<Matrix> ReadMatrices(const tinygltf::Model& file, int accessor);
std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& file, int accessor);

/// Members of an `extras` object.
float Extra(const tinygltf::Value& extras, const std::string& name, float absent);
bool Extra(const tinygltf::Value& extras, const std::string& name, bool absent);
std::string Extra(const tinygltf::Value& extras, const std::string& name);

// glTF is right-handed and the engine left-handed: X changes sign.
inline Vector3 ImportVector(Vector3 vector)
{
    return {-vector.x, vector.y, vector.z};
}

inline Vector4 ImportRotation(Vector4 xyzw)
{
    return {xyzw.x, -xyzw.y, -xyzw.z, xyzw.w};
}

inline Matrix ImportMatrix(const Matrix& matrix)
{
    Matrix mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}
} // namespace Brackenvow::Gltf
