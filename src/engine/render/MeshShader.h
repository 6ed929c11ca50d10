#pragma once

#include "engine/render/SceneView.h"
#include "engine/render/Shader.h"

#include <bitset>
#include <functional>

namespace Brackenvow
{
/// The variants of one shader that includes vertex.glsl, each compiled when it is first needed.
class MeshShader
{
public:
    enum Feature : unsigned
    {
        Skinned = 1,
        Textured = 2,
        Blended = 4,
        Rippling = 8,
        Shadowed = 16,
        SoftShadowed = 32,
    };

    explicit MeshShader(std::string name) : _name(std::move(name)) {}

    /// Starts a pass. `setUp` sets what all its items share, and is called once for each variant that they use.
    void Begin(const Matrix& viewProjection, float time, std::function<void(Shader&)> setUp = {});

    /// Makes the variant current that has `features` and suits `item`, and tells it where the item is.
    Shader& Use(const DrawItem& item, unsigned features = 0);

private:
    std::string _name;
    std::map<unsigned, Shader> _variants;
    Matrix _viewProjection{1};
    float _time = 0;
    std::function<void(Shader&)> _setUp;
    std::bitset<SoftShadowed * 2> _isSetUp;
};
} // namespace Brackenvow
