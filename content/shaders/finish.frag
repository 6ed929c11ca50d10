// Brings the drawn world to the screen: smooths its edges and darkens its corners.
uniform sampler2D uScene;
uniform vec2 uSize;
uniform float uVignette;

in vec2 vUv;
out vec4 oColor;

#ifdef SMOOTH_EDGES
float Brightness(int x, int y)
{
    ivec2 at = clamp(ivec2(vUv * uSize) + ivec2(x, y), ivec2(0), ivec2(uSize) - 1);
    return dot(texelFetch(uScene, at, 0).rgb, vec3(0.3, 0.55, 0.15));
}

// Blurs along an edge and never across it; where there is no edge both samples fall on the pixel itself.
vec4 Scene()
{
    float rising = Brightness(1, 1) - Brightness(-1, -1);
    float falling = Brightness(1, -1) - Brightness(-1, 1);
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 size = abs(along);
    float most = max(size.x, size.y);
    float reach = mix(1.1, 0.45, min(1.0, 2.5 * min(size.x, size.y) / (most + 1e-4)));
    vec2 offset = along / (most + 1e-4) * (reach * smoothstep(0.02, 0.08, most)) / uSize;
    return 0.5 * (texture(uScene, vUv + offset) + texture(uScene, vUv - offset));
}
#else
vec4 Scene()
{
    return texture(uScene, vUv);
}
#endif

void main()
{
    vec4 color = Scene();
    vec2 fromCenter = vUv * 2.0 - 1.0;
    float corner = smoothstep(0.35, 2.0, dot(fromCenter, fromCenter)) * uVignette;
    oColor = vec4(color.rgb * (1.0 - corner * vec3(1.0, 1.0, 0.8)), color.a);
}
