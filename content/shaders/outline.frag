uniform vec4 uColor;
out vec4 oColor;

void main()
{
    oColor = vec4(uColor.rgb * uColor.a, uColor.a);
}
