layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor; // premultiplied; less alpha than that adds light

uniform mat4 uViewProjection;
uniform vec3 uEye;

out vec2 vUv;
out vec4 vColor;

void main()
{
    vUv = aUv;
    vColor = aColor;
    // Sliding towards the eye changes only what hides it: a burst inside a creature shows, and so does a shadow on
    // uneven ground.
    vec3 toEye = uEye - aPosition;
    gl_Position = uViewProjection * vec4(aPosition + toEye * min(0.55 / length(toEye), 0.3), 1.0);
}
