#pragma once

#include "engine/render/Shader.h"
#include "engine/ui/drawing/DrawList.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace Brackenvow::UI
{
/// Sends a draw list to the GPU, one call a batch. Owned by the interface system; main thread.
class BatchRenderer
{
public:
    /// Draws over whatever the bound render target holds, stretching `canvasSize` over its viewport.
    void Draw(const DrawList& list, GlyphAtlas& atlas, Vector2 canvasSize);

private:
    void Allocate();
    void UploadGlyphs(GlyphAtlas& atlas);
    void UploadVertices(const DrawList& list);

    /// In the order of `Brush`.
    std::array<Shader, 4> _shaders{Shader("interface", {"FLAT"}), Shader("interface", {"BOX"}),
                                   Shader("interface", {"PICTURE"}), Shader("interface", {"GLYPH"})};
    GpuObject _layout;
    GpuObject _buffer;
    GpuObject _glyphs;
    std::vector<Vertex> _vertices;
};
} // namespace Brackenvow::UI
