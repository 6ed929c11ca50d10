#include "vertex.glsl"

uniform vec3 uEye;
uniform vec3 uSunDirection;
uniform vec4 uBaseColor;
uniform float uGloss;
uniform float uFogShare;
uniform vec3 uFog; // start, 1 / length, most
uniform mat4 uWorldToShadow;
uniform float uShadowBias;

out vec4 vColor;
out vec3 vNormal;
out vec3 vToEye;
out vec3 vMirror;
out vec2 vGround;
out vec3 vSurface; // emission, gloss, fog
out vec3 vShadow;
out vec2 vUv;

void main()
{
    vec3 position;
    ToWorld(position, vNormal);
    float away = distance(uEye, position);
    vToEye = (uEye - position) / away;
    // The highlight leans towards the eye, so that eyes keep theirs wherever the sun stands.
    vMirror = normalize(vToEye * 1.7 + uSunDirection);
    vGround = position.xz;
    // The haze lies along the ground, so that a camera high above sees the ground below it clearly.
    float depth = clamp((distance(uEye.xz, position.xz) - uFog.x) * uFog.y, 0.0, 1.0);
    vSurface = vec3(aSurface.x, max(aSurface.y, uGloss), depth * (2.0 - depth) * uFog.z * uFogShare);
    vColor = aColor * uBaseColor;
    vShadow = (uWorldToShadow * vec4(position + vNormal * uShadowBias, 1.0)).xyz;
    vUv = aUv;
    gl_Position = uViewProjection * vec4(position, 1.0);
}
