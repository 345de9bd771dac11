// A picture copied texel for texel onto the bound framebuffer, on a triangle that covers it. With SAMPLES defined it
// is a smoothed one, resolved: each texel is the mean of its samples, added up in their order.
#ifdef VERTEX

void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}

#else

#ifdef SAMPLES
uniform highp sampler2DMS source;
#else
uniform highp sampler2D source;
#endif

out vec4 screenColor;

void main() {
  ivec2 texel = ivec2(gl_FragCoord.xy);
#ifdef SAMPLES
  vec4 sum = texelFetch(source, texel, 0);
  for (int index = 1; index < SAMPLES; ++index) sum += texelFetch(source, texel, index);
  screenColor = sum / float(SAMPLES);
#else
  screenColor = texelFetch(source, texel, 0);
#endif
}

#endif
