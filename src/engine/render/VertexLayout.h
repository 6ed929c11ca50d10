#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>

namespace Brackenvow
{
struct VertexAttribute
{
    GLint Count;
    GLenum Type;
    bool Normalized;
    std::size_t Offset;
};

/// Describes the bound vertex buffer to the bound vertex array; the attributes take locations 0, 1, 2 and so on.
inline void SetVertexLayout(std::size_t stride, std::initializer_list<VertexAttribute> attributes)
{
    GLuint location = 0;
    for (const VertexAttribute& attribute : attributes)
    {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.Count, attribute.Type, attribute.Normalized, GLsizei(stride),
                              reinterpret_cast<const void*>(attribute.Offset));
    }
}
} // namespace Brackenvow
