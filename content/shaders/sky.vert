#include "screen.glsl"

uniform mat4 uClipToDirection;
out vec3 vDirection;

void main()
{
    gl_Position = ScreenCorner();
    vDirection = (uClipToDirection * gl_Position).xyz;
}
