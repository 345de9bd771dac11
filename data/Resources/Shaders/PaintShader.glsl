// The paint of walls and floor tiles. A tile's pattern is turned about its middle by _Angle, in radians.
#include "ShopLight"

uniform vec4 _Color;          // colour 1 1 1 1
uniform vec4 _EmissionColor;  // colour 0 0 0 1
uniform float _Specular;      // 0.05
uniform float _Angle;         // 0
uniform sampler2D _Diffuse;   // white
uniform vec4 _Diffuse_Tiling;

vec4 Shade(Fragment f) {
  vec2 turn = vec2(cos(_Angle), sin(_Angle));
  vec2 uv = mat2(turn.x, turn.y, -turn.y, turn.x) * (f.uv - 0.5) + 0.5;
  vec3 albedo = (SampleColor(_Diffuse, Tiled(uv, _Diffuse_Tiling)) * _Color * f.color).rgb;
  vec3 light = mix(LitAllRound(f, albedo, _Specular), _EmissionColor.rgb, _EmissionColor.r * 0.6);
  return vec4(Dimmed(light), 1.0);
}
