// Soft two-tone shading. It works on sRGB values, so a lit surface shows the colour that its author picked.
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uShadeColor;
uniform vec3 uBounceColor;
uniform vec3 uRimColor;
uniform vec3 uFogColor;
uniform vec3 uEmission;
uniform float uRim;
uniform float uUnlit;
uniform float uCover; // 0 for additive materials
uniform float uTime;
uniform float uRipple;
uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowTexel;

in vec4 vColor;
in vec3 vNormal;
in vec3 vToEye;
in vec3 vMirror;
in vec2 vGround;
in vec3 vSurface;
in vec3 vShadow;
in vec2 vUv;
out vec4 oColor;

float Sunlight()
{
#ifdef SHADOWS
#ifdef SOFT_SHADOWS
    vec3 a = vec3(1.2, 0.4, 0.0) * uShadowTexel;
    vec3 b = vec3(-0.4, 1.2, 0.0) * uShadowTexel;
    float light = 0.25 * (texture(uShadowMap, vShadow + a) + texture(uShadowMap, vShadow - a)
                        + texture(uShadowMap, vShadow + b) + texture(uShadowMap, vShadow - b));
#else
    float light = texture(uShadowMap, vShadow);
#endif
    vec2 fromCenter = vShadow.xy * 2.0 - 1.0;
    return mix(0.2 + 0.8 * light, 1.0, clamp(dot(fromCenter, fromCenter) * 4.0 - 3.0, 0.0, 1.0));
#else
    return 1.0;
#endif
}

#ifdef RIPPLE
float Glints()
{
    vec2 at = vGround;
    float waves = sin(at.x * 1.3 + uTime * 0.9 + 1.7 * sin(at.y * 0.9 - uTime * 0.5))
                * sin(at.y * 2.6 + uTime * 0.7 + 1.4 * sin(at.x * 0.7 + uTime * 0.4));
    return (0.22 * smoothstep(0.72, 0.86, waves) + 0.035 * waves) * uRipple;
}
#endif

void main()
{
    vec4 base = vColor;
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
    base *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float towardsSun = dot(normal, uSunDirection);
    float towardsEye = max(dot(normal, vToEye), 0.0);

    float lit = smoothstep(-0.08, 0.28, towardsSun) * Sunlight();
    vec3 shade = mix(uBounceColor, uShadeColor, normal.y * 0.5 + 0.5) * (0.92 + 0.2 * towardsEye);
    // Shade deepens a colour instead of greying it, and takes a little of the sky's own.
    float strongest = max(max(base.r, base.g), max(base.b, 0.01));
    vec3 shaded = base.rgb * (0.82 + 0.34 * base.rgb / strongest) * shade + uShadeColor * vec3(0.0, 0.025, 0.07);
    vec3 color = mix(shaded, base.rgb * uSunColor * (0.88 + 0.14 * towardsSun), lit);

    float rim = smoothstep(0.42, 0.88, 1.0 - towardsEye) * clamp(0.6 + 0.4 * (normal.y + towardsSun), 0.0, 1.0);
    color += uRimColor * (0.35 + 0.65 * base.rgb) * (rim * uRim);

    float gloss = vSurface.y;
    float mirror = dot(normal, vMirror);
    color += uSunColor * (smoothstep(0.9 + 0.072 * gloss, 1.0 - 0.018 * gloss, mirror) * gloss * (0.3 + 0.6 * gloss));

    color = mix(color, base.rgb * (1.0 + 0.15 * vSurface.x), max(vSurface.x, uUnlit)) + uEmission;
#ifdef RIPPLE
    color += uSunColor * Glints();
#endif
    color = mix(color, uFogColor * uCover, vSurface.z * (1.0 - 0.6 * vSurface.x));
#ifdef BLENDED
    oColor = vec4(color * base.a, base.a * uCover);
#else
    oColor = vec4(color, 1.0);
#endif
}
