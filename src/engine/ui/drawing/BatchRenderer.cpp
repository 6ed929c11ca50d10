/*
 * Draws the batches of a list, in their order, from one shared vertex buffer. Draw creates the GPU
 * objects on first use, uploads the changed glyph rows and all vertices, and then makes one draw
 * call per batch. It needs a current GL context, and it leaves blending and the tests it disables
 * switched off.
 */
#include "engine/ui/drawing/BatchRenderer.h"

#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace Brackenvow::UI
{
void BatchRenderer::Draw(const DrawList& list, GlyphAtlas& atlas, Vector2 canvasSize)
{
    if (list.Batches().empty())
        return;
    // The glyph upload and the batches' textures bind to the active unit, so it is chosen before
    // them.
    glActiveTexture(GL_TEXTURE0);
    if (!_layout)
        Allocate();
    UploadGlyphs(atlas);
    UploadVertices(list);

    for (const GLenum test : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE})
        glDisable(test);
    glEnable(GL_BLEND);
    // With GL_ONE as the source factor, colours must already be multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(_layout.Name());

    // The batches lie in the buffer in this same order: with 6 and then 12 vertices, the second
    // starts at 6 and counts as 4 triangles.
    GLint first = 0;
    for (const DrawList::Batch& batch : list.Batches())
    {
        Shader& shader = _shaders[static_cast<size_t>(batch.Kind)];
        shader.Use();
        shader.Set("canvasSize", canvasSize);
        if (batch.Picture)
            batch.Picture->Bind();
        else if (batch.Kind == Brush::Glyph)
            glBindTexture(GL_TEXTURE_2D, _glyphs.Name());

        const auto count = static_cast<GLsizei>(batch.Vertices.size());
        glDrawArrays(GL_TRIANGLES, first, count);
        Gpu::Statistics().Count(count / 3);
        first += count;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

void BatchRenderer::Allocate()
{
    _layout = GpuObject(GpuObject::Kind::VertexArray);
    _buffer = GpuObject(GpuObject::Kind::Buffer);
    glBindVertexArray(_layout.Name());
    // glVertexAttribPointer records the bound buffer in the bound vertex array, so both are bound
    // before the attributes are set.
    glBindBuffer(GL_ARRAY_BUFFER, _buffer.Name());
    GLuint location = 0;
    const auto attribute = [&location](GLint size, GLenum type, size_t offset) {
        glEnableVertexAttribArray(location);
        // Bytes are normalised, so 255 reaches the shader as 1.0, while floats pass unchanged. The
        // order of the calls below gives the locations.
        glVertexAttribPointer(location++, size, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    };
    attribute(2, GL_FLOAT, offsetof(Vertex, Position));
    attribute(2, GL_FLOAT, offsetof(Vertex, Texel));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, Fill));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, Edge));
    attribute(4, GL_FLOAT, offsetof(Vertex, Shape));
    attribute(4, GL_FLOAT, offsetof(Vertex, Finish));

    _glyphs = GpuObject(GpuObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, _glyphs.Name());
    const std::vector<uint8_t> blank(size_t{GlyphAtlas::Width} * GlyphAtlas::Height);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::Width, GlyphAtlas::Height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 blank.data());
    // The default minifying filter needs mipmaps, so with level 0 alone the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void BatchRenderer::UploadGlyphs(GlyphAtlas& atlas)
{
    const GlyphAtlas::Band band = atlas.TakeChanges();
    if (band.Rows == 0)
        return;
    glBindTexture(GL_TEXTURE_2D, _glyphs.Name());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, band.Top, GlyphAtlas::Width, band.Rows, GL_RED, GL_UNSIGNED_BYTE, band.Pixels);
}

void BatchRenderer::UploadVertices(const DrawList& list)
{
    _vertices.clear();
    for (const DrawList::Batch& batch : list.Batches())
        _vertices.insert(_vertices.end(), batch.Vertices.begin(), batch.Vertices.end());
    glBindBuffer(GL_ARRAY_BUFFER, _buffer.Name());
    // This replaces the whole storage, so the driver need not wait for draws that still read the
    // old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
                 GL_STREAM_DRAW);
}
} // namespace Brackenvow::UI
