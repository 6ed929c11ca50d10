// What every pass over a mesh shares: its attributes, and the way from the model to the world.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aSurface; // emission, gloss, sway
layout(location = 4) in vec2 aUv;
layout(location = 5) in vec4 aJoints;
layout(location = 6) in vec4 aWeights;

uniform mat4 uViewProjection;
uniform float uTime;

#ifdef SKINNED
uniform vec4 uBones[48 * 3]; // the three rows of each bone's matrix

void ToWorld(out vec3 position, out vec3 normal)
{
    ivec4 at = ivec4(aJoints) * 3;
    mat3x4 rows;
    for (int row = 0; row < 3; ++row)
        rows[row] = uBones[at.x + row] * aWeights.x + uBones[at.y + row] * aWeights.y
                  + uBones[at.z + row] * aWeights.z + uBones[at.w + row] * aWeights.w;
    position = vec4(aPosition, 1.0) * rows;
    normal = normalize(vec4(aNormal, 0.0) * rows);
}
#else
uniform mat4 uModel;
uniform mat4 uNormalMatrix;

void ToWorld(out vec3 position, out vec3 normal)
{
    position = (uModel * vec4(aPosition, 1.0)).xyz;
    normal = normalize(mat3(uNormalMatrix) * aNormal);
    float gust = sin(uTime * 1.4 + position.x * 0.6 + position.z * 0.45);
    position += vec3(0.13, 0.0, 0.07) * gust * aSurface.z;
}
#endif
