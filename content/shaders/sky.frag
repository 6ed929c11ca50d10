uniform vec3 uTop;
uniform vec3 uMiddle;
uniform vec3 uHorizon;
uniform vec3 uSunDirection;
uniform vec3 uSunGlow;

in vec3 vDirection;
out vec4 oColor;

void main()
{
    vec3 direction = normalize(vDirection);
    float low = smoothstep(0.0, 0.2, direction.y);
    vec3 color = mix(mix(uHorizon, uMiddle, low), uTop, smoothstep(0.12, 0.55, direction.y));
    float glow = smoothstep(0.6, 1.0, dot(direction, uSunDirection));
    color += uSunGlow * (1.0 - color) * (glow * glow * low);
    // A little noise hides the bands of a slow gradient.
    float noise = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    oColor = vec4(color + noise / 255.0, 1.0);
}
