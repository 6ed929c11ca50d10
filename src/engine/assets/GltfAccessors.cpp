/*
 * Turns the raw bytes behind glTF accessors into vectors, matrices and indices, and looks up
 * optional members of an extras object. The three typed readers share one template: each gives it
 * a width, a blank element and a small function that stores one component. The template checks the
 * accessor against its buffer before it touches a byte, chooses a component reader once, and
 * passes each value through a double. Problems in an accessor end in an exception, while an extras
 * member that is absent or of another type yields a fallback.
 */
#include "engine/assets/GltfAccessors.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace Brackenvow::Gltf
{
namespace
{
template <class T>
double ReadComponent(const unsigned char* bytes, bool normalized)
{
    // Copied rather than cast, since the bytes need not be aligned for T.
    T value;
    std::memcpy(&value, bytes, sizeof value);
    // A signed type has one more negative value than positive ones: the byte -128 gives -128/127,
    // just below -1, and is raised to -1. An unsigned 255 gives 1. Floats ignore the flag.
    return normalized && std::is_integral_v<T> ? std::max(-1.0, double(value) / std::numeric_limits<T>::max()) : value;
}

// Each instantiation has the same signature, so one function pointer serves the whole accessor.
// The default branch needs no return because Fail does not come back.
auto ReaderOf(int componentType)
{
    switch (componentType)
    {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
        return ReadComponent<std::int8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return ReadComponent<std::uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
        return ReadComponent<std::int16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return ReadComponent<std::uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return ReadComponent<std::uint32_t>;
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return ReadComponent<float>;
    default:
        Fail("an accessor has an unknown component type");
    }
}

/// Calls `store(element, component, value)` for each of the first `width` components of each element.
template <class T>
std::vector<T> Read(const tinygltf::Model& file, int index, int width, T blank, auto store)
{
    const tinygltf::Accessor& accessor = At(file.accessors, index);
    if (accessor.sparse.isSparse)
        Fail("sparse accessors are not supported");
    const tinygltf::BufferView& view = At(file.bufferViews, accessor.bufferView);
    const std::vector<unsigned char>& data = At(file.buffers, view.buffer).data;

    const auto read = ReaderOf(accessor.componentType);
    const int size = tinygltf::GetComponentSizeInBytes(std::uint32_t(accessor.componentType));
    const int components = tinygltf::GetNumComponentsInType(std::uint32_t(accessor.type));
    // A view without a stride of its own counts as tightly packed. The last element needs only its
    // own bytes, not a full stride: three elements of 12 bytes at stride 16 end at 2 * 16 + 12 =
    // 44.
    const int stride = accessor.ByteStride(view);
    // Each term is bounded before they are summed, so that the sum cannot wrap round.
    if (stride <= 0 || accessor.count == 0 ||
        std::max({view.byteOffset, accessor.byteOffset, accessor.count}) > data.size() ||
        view.byteOffset + accessor.byteOffset + (accessor.count - 1) * std::size_t(stride) +
                std::size_t(components * size) >
            data.size())
        Fail("an accessor reaches beyond its buffer");

    std::vector<T> elements(accessor.count, blank);
    for (std::size_t element = 0; element < elements.size(); ++element)
    {
        const unsigned char* bytes = &data[view.byteOffset + accessor.byteOffset + element * std::size_t(stride)];
        // Surplus components in the file are skipped, and those it lacks keep their blank value.
        for (int component = 0; component < std::min(width, components); ++component)
        {
            const double value = read(bytes + component * size, accessor.normalized);
            // Infinity is refused too, so callers may compare and convert the values freely.
            if (!std::isfinite(value))
                Fail("an accessor holds a value that is not a number");
            store(elements[element], component, value);
        }
    }
    return elements;
}

// Gives a shared null value when the name is absent, so the type test in each Extra overload fails
// and the fallback is used.
const tinygltf::Value& Member(const tinygltf::Value& extras, const std::string& name)
{
    static const tinygltf::Value none;
    return extras.Has(name) ? extras.Get(name) : none;
}
} // namespace

void Fail(std::string_view what)
{
    throw std::runtime_error(std::string(what));
}

std::vector<Vector4> ReadVectors(const tinygltf::Model& file, int accessor)
{
    return Read(file, accessor, 4, Vector4(0, 0, 0, 1),
                [](Vector4& vector, int component, double value) { vector[component] = float(value); });
}

std::vector<Matrix> ReadMatrices(const tinygltf::Model& file, int accessor)
{
    // Both glTF and glm store columns first: component 6 goes to column 6 / 4 = 1, row 6 % 4 = 2.
    return Read(file, accessor, 16, Matrix(1), [](Matrix& matrix, int component, double value) {
        matrix[component / 4][component % 4] = float(value);
    });
}

std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& file, int accessor)
{
    return Read(file, accessor, 1, std::uint32_t(0), [](std::uint32_t& index, int, double value) {
        // Converting a double outside the range of the integer is undefined, hence the clamp: -1
        // becomes 0.
        index = std::uint32_t(std::clamp<double>(value, 0, std::numeric_limits<std::uint32_t>::max()));
    });
}

float Extra(const tinygltf::Value& extras, const std::string& name, float absent)
{
    const tinygltf::Value& value = Member(extras, name);
    return value.IsNumber() ? float(value.GetNumberAsDouble()) : absent;
}

bool Extra(const tinygltf::Value& extras, const std::string& name, bool absent)
{
    const tinygltf::Value& value = Member(extras, name);
    return value.IsBool() ? value.Get<bool>() : absent;
}

std::string Extra(const tinygltf::Value& extras, const std::string& name)
{
    const tinygltf::Value& value = Member(extras, name);
    return value.IsString() ? value.Get<std::string>() : "";
}
} // namespace Brackenvow::Gltf
