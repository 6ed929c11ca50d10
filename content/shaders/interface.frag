// One program for each brush (FLAT, BOX, PICTURE or GLYPH), so that no pixel pays for another brush's work.
// Colours have premultiplied alpha, and lengths are in pixels.
in vec2 vTexel;
in vec4 vFill;
in vec2 vOffset;
flat in vec2 vHalfSize;
flat in vec4 vEdge;
flat in vec4 vFinish;

uniform sampler2D picture;

out vec4 color;

#define RADIUS vFinish.x
#define EDGE_WIDTH vFinish.y
#define SHARPNESS vFinish.z
#define GREYNESS vFinish.w

// How far inside the rounded rectangle this pixel is.
float depthInBox()
{
    vec2 corner = abs(vOffset) - vHalfSize + RADIUS;
    return RADIUS - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
}

float coverage(float depth)
{
    return clamp(depth + 0.5, 0.0, 1.0);
}

void main()
{
#if defined(FLAT)
    color = vFill;
#elif defined(BOX)
    float depth = depthInBox();
    vec4 edge = vEdge * coverage(EDGE_WIDTH - depth);
    color = (edge + vFill * (1.0 - edge.a)) * smoothstep(-0.5, 0.5, depth * SHARPNESS);
#elif defined(PICTURE)
    vec4 tinted = texture(picture, vTexel, -0.5) * vFill;
    float grey = dot(tinted.rgb, vec3(0.299, 0.587, 0.114));
    color = vec4(mix(tinted.rgb, vec3(grey), GREYNESS), tinted.a) * coverage(depthInBox());
#elif defined(GLYPH)
    float depth = (textureLod(picture, vTexel, 0.0).r - 0.5) * SHARPNESS;
    color = vFill * coverage(depth + EDGE_WIDTH);
#endif
}
