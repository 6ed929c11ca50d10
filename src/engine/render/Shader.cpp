/*
 * Turns a pair of GLSL text files into a linked GL program and passes values to its uniforms by
 * name. The first Use runs Link, which has ReadSource and Attach build both stages; later calls
 * just make the finished program current. The Set overloads look their location up through Locate,
 * which asks GL once for a name and remembers the answer. GL writes a uniform to whichever program
 * is current, so Use must come before Set, with no other program made current in between.
 */
#include "engine/render/Shader.h"

#include "engine/assets/ContentFolder.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <sstream>
#include <stdexcept>

namespace Brackenvow
{
namespace
{
// Pastes included files in place by calling itself. The directive must start in the first column,
// since an indented one is passed on to the GLSL compiler as it stands.
std::string ReadSource(const std::string& file, int depth = 0)
{
    constexpr std::string_view Include = "#include \"";
    constexpr int MaxDepth = 8;
    // The file itself is depth 0, so eight levels of includes may nest below it. A circular
    // include ends here with an exception instead of exhausting the stack.
    if (depth > MaxDepth)
        throw std::runtime_error(fmt::format("shaders/{} includes itself.", file));

    std::istringstream lines(ReadContentFile(ContentFolder() / "shaders" / file));
    std::string source;
    for (std::string line; std::getline(lines, line); source += '\n')
    {
        // The name lies between the opening quote, which ends the prefix, and the last quote of
        // the line: in `#include "a.glsl"` these are the 6 characters from position 10.
        const bool includes = line.starts_with(Include);
        source +=
            includes ? ReadSource(line.substr(Include.size(), line.rfind('"') - Include.size()), depth + 1) : line;
    }
    return source;
}

void Attach(GLuint program, GLenum stage, const std::string& file, const std::vector<std::string>& defines)
{
    // GLSL wants the version before anything else, and the defines must precede the source that
    // tests them.
    std::string source = "#version 300 es\nprecision highp float;\n";
    for (const std::string& define : defines)
        source += fmt::format("#define {}\n", define);
    // Restarts the line count, so that line numbers in a compile log match the file down to its
    // first include.
    source += "#line 1\n" + ReadSource(file);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // An attached shader lives on until its program goes. Letting go of it before the check means
    // that the throw below leaves no stray shader.
    glDeleteShader(shader);
    if (!compiled)
        throw std::runtime_error(fmt::format("shaders/{} does not compile: {}", file, log));
}
} // namespace

Shader::Shader(std::string name, std::vector<std::string> defines)
    : _name(std::move(name)), _defines(std::move(defines))
{}

void Shader::Use()
{
    if (!_program)
        Link();
    glUseProgram(_program.Name());
}

void Shader::Link()
{
    // The new program stays local until it has linked. If a stage does not compile or linking
    // fails, `_program` is still empty, and the next Use tries again.
    GpuObject program(GpuObject::Kind::Program);
    Attach(program.Name(), GL_VERTEX_SHADER, _name + ".vert", _defines);
    Attach(program.Name(), GL_FRAGMENT_SHADER, _name + ".frag", _defines);
    glLinkProgram(program.Name());
    GLint linked = 0;
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
    if (!linked)
    {
        char log[1024] = {};
        glGetProgramInfoLog(program.Name(), sizeof log, nullptr, log);
        throw std::runtime_error(fmt::format("shaders/{0}.vert and {0}.frag do not link: {1}", _name, log));
    }
    _program = std::move(program);
    // Locations belong to one linked program and mean nothing in another.
    _locations.clear();
}

int Shader::Locate(std::string_view uniform)
{
    if (const auto known = _locations.find(uniform); known != _locations.end())
        return known->second;
    // GL needs a terminated string, which a string_view does not promise. A name that the program
    // lacks yields -1; that is remembered too, and glUniform calls ignore it.
    const std::string name(uniform);
    return _locations[name] = glGetUniformLocation(_program.Name(), name.c_str());
}

void Shader::Set(std::string_view uniform, int value)
{
    glUniform1i(Locate(uniform), value);
}

void Shader::Set(std::string_view uniform, float value)
{
    glUniform1f(Locate(uniform), value);
}

void Shader::Set(std::string_view uniform, const glm::vec2& value)
{
    glUniform2fv(Locate(uniform), 1, glm::value_ptr(value));
}

void Shader::Set(std::string_view uniform, const glm::vec3& value)
{
    glUniform3fv(Locate(uniform), 1, glm::value_ptr(value));
}

void Shader::Set(std::string_view uniform, const glm::vec4& value)
{
    glUniform4fv(Locate(uniform), 1, glm::value_ptr(value));
}

void Shader::Set(std::string_view uniform, const glm::mat4& value)
{
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void Shader::Set(std::string_view uniform, std::span<const glm::vec4> values)
{
    // An empty span has no front element to point at, so the uniform then keeps its earlier
    // values.
    if (!values.empty())
        glUniform4fv(Locate(uniform), GLsizei(values.size()), glm::value_ptr(values.front()));
}
} // namespace Brackenvow
