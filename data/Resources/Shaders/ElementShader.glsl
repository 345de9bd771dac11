// Furniture. The higher its specular value, the more it shines like metal.
#include "ShopLight"

uniform vec4 _Color;          // colour 1 1 1 1
uniform vec4 _EmissionColor;  // colour 0 0 0 1
uniform float _Specular;      // 0.1
uniform sampler2D _MainTex;   // white
uniform vec4 _MainTex_Tiling;

vec4 Shade(Fragment f) {
#ifdef UNTEXTURED
  vec3 albedo = (_Color * f.color).rgb;  // The stand-in for no picture is white.
#else
  vec3 albedo = (SampleColor(_MainTex, Tiled(f.uv, _MainTex_Tiling)) * _Color * f.color).rgb;
#endif
  float metal = max(_Specular * 2.0 - 1.0, 0.0);
  float skyward = reflect(-f.toCamera, f.normal).y;
  albedo *= 1.0 + metal * (0.1 + 0.55 * skyward);

  float rim = 1.0 - max(dot(f.normal, f.toCamera), 0.0);
  vec3 light = LitAllRound(f, albedo, _Specular * 0.7) + albedo * rim * rim * 0.14;
  light = mix(light, _EmissionColor.rgb, _EmissionColor.r * 0.6);
  return vec4(Dimmed(light), 1.0);
}
