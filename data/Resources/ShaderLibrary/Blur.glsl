// One direction of a Gaussian blur, on a triangle that covers the picture.
#ifdef VERTEX

out vec2 uv;

void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}

#else

uniform sampler2D source;
uniform vec2 stride;

in vec2 uv;
out vec4 screenColor;

vec4 BothSides(float strides) { return texture(source, uv + stride * strides) + texture(source, uv - stride * strides); }

void main() { screenColor = texture(source, uv) * 0.375 + BothSides(1.0) * 0.25 + BothSides(2.0) * 0.0625; }

#endif
