#include "vertex.glsl"

void main()
{
    vec3 position, normal;
    ToWorld(position, normal);
    gl_Position = uViewProjection * vec4(position, 1.0);
}
