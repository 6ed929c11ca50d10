// The corners of the interface's polygons; see Vertex in engine/ui/drawing/DrawList.h.
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 fill;
layout(location = 3) in vec4 edge;
layout(location = 4) in vec4 shape;
layout(location = 5) in vec4 finish;

uniform vec2 canvasSize;

out vec2 vTexel;
out vec4 vFill;
out vec2 vOffset;
flat out vec2 vHalfSize;
flat out vec4 vEdge;
flat out vec4 vFinish;

void main()
{
    gl_Position = vec4(position / canvasSize * 2.0 - 1.0, 0.0, 1.0);
    vTexel = texel;
    vFill = fill;
    vOffset = shape.xy;
    vHalfSize = shape.zw;
    vEdge = edge;
    vFinish = finish;
}
