// A dress in the shop. The normal map's alpha darkens the depths of its folds.
#pragma cull off
#include "Figure"

uniform vec4 _Color;           // colour 1 1 1 1
uniform sampler2D _MainTex;    // white
uniform sampler2D _NormalMap;  // flat

vec4 Shade(Fragment f) {
  vec4 relief = texture(_NormalMap, f.uv2);
  vec3 normal = Embossed(f, relief.xyz * 2.0 - 1.0);
  vec3 albedo = 0.93 * InFold(f, (SampleColor(_MainTex, f.uv) * _Color).rgb, relief.a * (gl_FrontFacing ? 1.0 : 0.7));
  float sheen = 0.2 * Rim(f, normal) + 0.1 * Glint(f, normal, 7.0);
  return vec4(Hazed(f, (albedo + sheen * sqrt(albedo)) * SoftLight(f, normal, FigureSunlit(f))), 1.0);
}
