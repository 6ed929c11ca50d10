// Swells the mesh on the screen, so that the outline is as wide far away as near.
#include "vertex.glsl"

uniform vec2 uWidth; // in clip units
uniform vec3 uEye;

void main()
{
    vec3 position, normal;
    ToWorld(position, normal);
    vec3 toEye = normalize(uEye - position);
    // Sliding towards the eye keeps the ground from swallowing the line around the feet.
    gl_Position = uViewProjection * vec4(position + toEye * 0.2, 1.0);
    vec2 outwards = (uViewProjection * vec4(normal - toEye * dot(normal, toEye), 0.0)).xy / uWidth;
    gl_Position.xy += outwards / max(length(outwards), 1e-4) * uWidth * gl_Position.w;
}
