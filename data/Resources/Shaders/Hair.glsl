// Hair, whose strands run along v, with a band of shine around the head.
#pragma cull off
#include "Figure"

uniform vec4 _Color;  // colour 0.5 0.3 0.2 1

vec4 Shade(Fragment f) {
  float sharpness = clamp(1.0 - 9.0 * fwidth(f.uv.x), 0.0, 1.0);
  float strands = sin(f.uv.x * 19.0 + 1.7 * sin(f.uv.x * 8.0 + f.uv.y * 3.0)) * sharpness * f.color.a;
  vec3 albedo = Dyed(f, _Color.rgb) * (0.96 + 0.07 * strands) * (gl_FrontFacing ? 1.0 : 0.6);
  float band = abs(f.normal.y - 0.5 * f.toCamera.y - 0.42 + 0.045 * strands);
  float shine = smoothstep(0.15, 0.02, band) * max(dot(f.normal, f.toCamera), 0.0) * f.color.a;
  vec3 light = SoftLight(f, f.normal, FigureSunlit(f));
  return vec4(Hazed(f, (albedo + (0.3 * shine + 0.18 * Rim(f, f.normal)) * (0.7 * sqrt(albedo) + 0.06)) * light), 1.0);
}
