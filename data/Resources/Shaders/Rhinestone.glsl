// A cut stone whose facets catch the lights of the room and twinkle. Its setting has a vertex colour without alpha.
#include "Figure"

uniform vec4 _BaseColor;  // colour 0.92 0.96 1 1
uniform vec4 _Color;      // colour 0 0 0 1

vec4 Shade(Fragment f) {
  vec3 inside = refract(-f.toCamera, f.normal, 0.55);
  vec2 corner = floor(f.uv * 5.0 + f.normal.xy * 3.0 + vec2(f.uv.y, -f.uv.x) * 3.0);
  float facet = dot(f.normal + inside, vec3(9.0, 13.0, 7.0));
  float depth = 0.5 + 0.35 * sin(facet * 1.7) + 0.15 * sin(dot(corner, vec2(2.3, 4.1)));
  vec3 stone = mix(_BaseColor.rgb * _BaseColor.rgb * 0.45, 1.15 * pow(_BaseColor.rgb, vec3(0.6)), depth);
  stone += 0.09 * depth * sin(facet * 3.0 + vec3(0.0, 2.1, 4.2));
  stone += 0.7 * pow(max(sin(facet * 5.0 + GameSeconds() * 1.8), 0.0), 48.0);

  vec3 setting = f.color.rgb * SoftLight(f, f.normal, 1.0);
  return vec4(mix(setting, max(stone, 0.0), f.color.a) + 0.6 * Glint(f, f.normal, 40.0) + 0.6 * _Color.rgb, 1.0);
}
