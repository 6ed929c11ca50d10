/*
 * Keeps one shader for each combination of features. Begin stores the values of a pass and forgets
 * which variants have them; Use finds or makes the variant, gives it those values on its first use
 * in the pass, and sets the item's placement every time.
 */
#include "engine/render/MeshShader.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace Brackenvow
{
namespace
{
std::vector<std::string> DefinesOf(unsigned features)
{
    // Must follow the order of the Feature bits: 5 is Skinned and Blended, and gives SKINNED and
    // BLENDED.
    constexpr std::array Names = {"SKINNED", "TEXTURED", "BLENDED", "RIPPLE", "SHADOWS", "SOFT_SHADOWS"};
    std::vector<std::string> defines;
    for (std::size_t bit = 0; bit < Names.size(); ++bit)
        if (features & (1u << bit))
            defines.emplace_back(Names[bit]);
    return defines;
}
} // namespace

void MeshShader::Begin(const Matrix& viewProjection, float time, std::function<void(Shader&)> setUp)
{
    _viewProjection = viewProjection;
    _time = time;
    _setUp = std::move(setUp);
    _isSetUp.reset();
}

Shader& MeshShader::Use(const DrawItem& item, unsigned features)
{
    if (!item.Bones.empty())
        features |= Skinned;
    auto variant = _variants.find(features);
    if (variant == _variants.end())
        variant = _variants.try_emplace(features, _name, DefinesOf(features)).first;

    Shader& shader = variant->second;
    shader.Use();
    if (!_isSetUp[features])
    {
        _isSetUp[features] = true;
        shader.Set("uViewProjection", _viewProjection);
        shader.Set("uTime", _time);
        if (_setUp)
            _setUp(shader);
    }

    if (features & Skinned)
    {
        shader.Set("uBones", item.Bones);
        return shader;
    }
    shader.Set("uModel", item.World);
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling.
    shader.Set("uNormalMatrix", Matrix(glm::inverseTranspose(glm::mat3(item.World))));
    return shader;
}
} // namespace Brackenvow
