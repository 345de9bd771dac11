// Hair, whose strands run along v, with a band of shine around the head.
#pragma cull off
#include "Figure"

uniform vec4 _Color;  // colour 0.5 0.3 0.2 1

vec4 Shade(Fragment f) {
  if (!gl_FrontFacing) f.normal = -f.normal;
  float sharpness = clamp(1.0 - 9.0 * fwidth(f.uv.x), 0.0, 1.0);
  float strands = sin(f.uv.x * 19.0 + 1.7 * sin(f.uv.x * 8.0 + f.uv.y * 3.0)) * sharpness * f.color.a;
  float groove = smoothstep(0.28, 0.5, abs(fract(f.uv.x) - 0.5)) * sharpness * f.color.a;
  vec3 albedo = Dyed(f, _Color.rgb) * (1.0 + 0.07 * strands - 0.24 * groove) * (gl_FrontFacing ? 1.0 : 0.8);
  float band = abs(f.normal.y - 0.5 * f.toCamera.y - 0.42 + 0.045 * strands);
  float shine = smoothstep(0.15, 0.02, band) * max(dot(f.normal, f.toCamera), 0.0) * f.color.a;
  vec3 light = SoftLight(f, f.normal, FigureSunlit(f));
  return vec4(Hazed(f, (albedo + (0.3 * shine + 0.18 * Rim(f, f.normal)) * (0.7 * sqrt(albedo) + 0.06)) * light), 1.0);
}
