#pragma once

#include "engine/render/Gpu.h"

#include <glm/fwd.hpp>

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Brackenvow
{
/// The program made of the content files `shaders/<name>.vert` and `.frag`, compiled on first use.
/// The files have no version or precision line, and may `#include "other.glsl"`. Main thread only.
class Shader
{
public:
    explicit Shader(std::string name, std::vector<std::string> defines = {});

    /// Makes this the current program. Throws, naming the file, when it does not compile.
    void Use();

    /// Set a uniform of the current program; a name that it does not use is ignored.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, const glm::vec2& value);
    void Set(std::string_view uniform, const glm::vec3& value);
    void Set(std::string_view uniform, const glm::vec4& value);
    void Set(std::string_view uniform, const glm::mat4& value);
    void Set(std::string_view uniform, std::span<const glm::vec4> values);

private:
    void Link();
    int Locate(std::string_view uniform);

    std::string _name;
    std::vector<std::string> _defines;
    GpuObject _program;
    std::map<std::string, int, std::less<>> _locations;
};
} // namespace Brackenvow
