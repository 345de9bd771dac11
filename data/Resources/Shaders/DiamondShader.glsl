// Cut crystal: each facet shows another tone, and they shift as the view turns.
#include "ShopLight"

uniform vec4 _Color;         // colour 1 1 1 1
uniform float _Specular;     // 0.9
uniform sampler2D _MainTex;  // white

vec4 Shade(Fragment f) {
  vec3 inside = refract(-f.toCamera, f.normal, 0.45);
  vec3 fire = 0.5 + 0.5 * sin(dot(inside, vec3(17.0, 23.0, 11.0)) + GameSeconds() * 0.8 + vec3(0.0, 0.6, 1.2));
  vec3 body = _Color.rgb * SampleColor(_MainTex, f.uv).rgb;
  vec3 light = body * (0.55 + 0.45 * fire) + fire * fire * fire * 0.4 * _Specular;
  return vec4(Dimmed(light), 1.0);
}
