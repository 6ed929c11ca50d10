/*
 * Builds engine meshes, materials and textures from a parsed glTF file. Textures are made first,
 * one for each image, so that materials can share them; then each primitive becomes a part with
 * its shape and, if it names one, its material. Both the outer list and the textures keep the
 * order of the file, since other code looks them up by the file's own indices. Colours go from
 * linear to sRGB, and several vertex attributes are packed into bytes.
 */
#include "engine/assets/GltfMeshes.h"

#include "engine/render/Texture.h"

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <numeric>

namespace Brackenvow::Gltf
{
namespace
{
using Textures = std::vector<std::shared_ptr<const Texture>>;

Vector3 ToSrgb(Vector3 linear)
{
    return glm::convertLinearToSRGB(linear, 2.4f);
}

// Adding a half makes the cast round to the nearest: 0.5 gives 127.5 + 0.5 = 128. The clamp comes
// first because casting a float outside the range of a byte is undefined.
Vertex::Bytes ToBytes(Vector4 values, float scale = 255)
{
    const Vector4 rounded = glm::clamp(values * scale + 0.5f, 0.0f, 255.0f);
    return {std::uint8_t(rounded.x), std::uint8_t(rounded.y), std::uint8_t(rounded.z), std::uint8_t(rounded.w)};
}

/// The weights must add up to exactly one, or a vertex would drift as its creature walks away from the origin.
Vertex::Bytes ToWeights(Vector4 values)
{
    // The largest weight absorbs the rounding error. Weights of 0.5 and 0.5 become 128 and 128, a
    // sum of 256; the correction of -1 wraps to 255 as a byte, and 128 + 255 wraps to 127, so the
    // sum is 255. The lower bound on the divisor avoids dividing by zero, and weights that are all
    // zero end as 255 on the first joint.
    Vertex::Bytes weights = ToBytes(values / std::max(1e-6f, values.x + values.y + values.z + values.w));
    *std::ranges::max_element(weights) += std::uint8_t(255 - std::accumulate(weights.begin(), weights.end(), 0));
    return weights;
}

std::shared_ptr<const Mesh> ImportShape(const tinygltf::Model& file, const tinygltf::Primitive& primitive)
{
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES || !primitive.attributes.contains("POSITION"))
        Fail("a mesh is not made of triangles");

    std::vector<Vertex> vertices;
    // Reads one attribute into the vertices, or leaves their defaults when the primitive lacks it.
    // The first call sets the number of vertices and later ones must match it, so POSITION, which
    // is required, goes first.
    const auto fill = [&](const std::string& attribute, auto store) {
        const auto found = primitive.attributes.find(attribute);
        if (found == primitive.attributes.end())
            return;
        const std::vector<Vector4> values = ReadVectors(file, found->second);
        if (!vertices.empty() && vertices.size() != values.size())
            Fail("the attributes of a mesh differ in length");
        vertices.resize(values.size());
        for (std::size_t index = 0; index < values.size(); ++index)
            store(vertices[index], values[index]);
    };
    fill("POSITION", [](Vertex& vertex, Vector4 value) { vertex.Position = ImportVector(value); });
    fill("NORMAL", [](Vertex& vertex, Vector4 value) { vertex.Normal = ImportVector(value); });
    // A colour without alpha gets 1 from ReadVectors. Alpha is not a colour and skips the sRGB
    // curve.
    fill("COLOR_0", [](Vertex& vertex, Vector4 value) { vertex.Tint = ToBytes({ToSrgb(value), value.a}); });
    fill("_SURFACE", [](Vertex& vertex, Vector4 value) { vertex.Surface = ToBytes(value); });
    fill("TEXCOORD_0", [](Vertex& vertex, Vector4 value) { vertex.Uv = value; });
    // Joints are numbers rather than fractions, hence the scale of 1: joint 7 stays 7.
    fill("JOINTS_0", [](Vertex& vertex, Vector4 value) { vertex.Joints = ToBytes(value, 1); });
    fill("WEIGHTS_0", [](Vertex& vertex, Vector4 value) { vertex.Weights = ToWeights(value); });

    // Without an index list the vertices are taken in order: 0, 1, 2 and so on.
    std::vector<std::uint32_t> indices(vertices.size());
    if (primitive.indices >= 0)
        indices = ReadIndices(file, primitive.indices);
    else
        std::iota(indices.begin(), indices.end(), 0u);
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

Material ImportMaterial(const tinygltf::Model& file, const tinygltf::Material& source, const Textures& textures)
{
    const tinygltf::PbrMetallicRoughness& pbr = source.pbrMetallicRoughness;
    // make_vec4 reads four numbers from a bare pointer, so the length has to be checked before it.
    if (pbr.baseColorFactor.size() != 4)
        Fail("a base colour does not have four numbers");

    Material material;
    const Vector4 base = glm::make_vec4(pbr.baseColorFactor.data());
    const Vector3 tint = ToSrgb(base);
    material.BaseColor = {tint.r, tint.g, tint.b, base.a};
    // Two steps: the material names a texture, and the texture names the image that indexes our
    // list.
    if (pbr.baseColorTexture.index >= 0)
        material.BaseTexture = At(textures, At(file.textures, pbr.baseColorTexture.index).source);
    if (source.emissiveFactor.size() == 3)
        material.Emission = ToSrgb(glm::make_vec3(source.emissiveFactor.data()));
    // Gloss is the reverse of roughness: 0.3 becomes 0.7.
    material.Gloss = 1 - float(pbr.roughnessFactor);
    // The material's own defaults serve as fallbacks, so an extra that is left out changes
    // nothing.
    material.Rim = Extra(source.extras, "Rim", material.Rim);
    material.Fog = Extra(source.extras, "Fog", material.Fog);
    material.Ripple = Extra(source.extras, "Ripple", material.Ripple);
    // Additive has no alpha mode in glTF, so it comes from the extras and wins over "BLEND". Other
    // modes keep the default blending.
    if (Extra(source.extras, "Additive", false))
        material.Blend = Material::Blending::Additive;
    else if (source.alphaMode == "BLEND")
        material.Blend = Material::Blending::Translucent;
    material.IsUnlit = source.extensions.contains("KHR_materials_unlit");
    material.IsDoubleSided = source.doubleSided;
    return material;
}

Textures ImportTextures(const tinygltf::Model& file)
{
    Textures textures;
    for (const tinygltf::Image& image : file.images)
    {
        // The image loader kept the bytes still encoded, so they are decoded here.
        const std::string_view bytes(reinterpret_cast<const char*>(image.image.data()), image.image.size());
        textures.push_back(std::make_shared<Texture>(Image::Decode(bytes), TextureOptions{.Repeat = true}));
    }
    return textures;
}
} // namespace

std::vector<std::vector<MeshPart>> ImportMeshes(const tinygltf::Model& file)
{
    const Textures textures = ImportTextures(file);
    std::vector<std::vector<MeshPart>> meshes;
    for (const tinygltf::Mesh& mesh : file.meshes)
    {
        // A mesh without primitives still gets an entry, or the indices that nodes hold would
        // shift.
        std::vector<MeshPart>& parts = meshes.emplace_back();
        for (const tinygltf::Primitive& primitive : mesh.primitives)
        {
            parts.push_back({ImportShape(file, primitive)});
            if (primitive.material >= 0)
                parts.back().Surface = ImportMaterial(file, At(file.materials, primitive.material), textures);
        }
    }
    return meshes;
}
} // namespace Brackenvow::Gltf
