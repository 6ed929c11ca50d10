#include "screen.glsl"

out vec2 vUv;

void main()
{
    gl_Position = ScreenCorner();
    vUv = gl_Position.xy * 0.5 + 0.5;
}
