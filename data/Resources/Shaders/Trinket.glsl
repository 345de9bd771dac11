// Shoes, hats, bags and other small things of one colour.
#pragma cull off
#include "Figure"

uniform vec4 _Color;   // colour 1 1 1 1
uniform float _Shine;  // 0.2

vec4 Shade(Fragment f) {
  float sunlit = FigureSunlit(f);
  vec3 lit = Dyed(f, _Color.rgb) * SoftLight(f, f.normal, sunlit);
  return vec4(Hazed(f, lit + _Shine * (sunLight.rgb * sunlit * Glint(f, f.normal, 24.0) + 0.2 * Rim(f, f.normal))), 1.0);
}
