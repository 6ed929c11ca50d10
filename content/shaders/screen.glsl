// One triangle that covers the screen, at the far plane.
vec4 ScreenCorner()
{
    return vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 1.0, 1.0);
}
