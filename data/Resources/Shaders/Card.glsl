// A card of the designer's ring. It shows its colour as it is; only a weave and its rim catch the light.
uniform vec4 _Color;         // colour 1 1 1 1
uniform sampler2D _MainTex;  // white
uniform vec4 _MainTex_Tiling;
uniform sampler2D _BumpMap;  // flat
uniform float _BumpScale;    // 1
uniform vec4 _SpecColor;     // colour 0 0 0 1
uniform float _Glossiness;   // 0.5

// A weave is shown larger and deeper than on the dress, to be told apart on so small a card.
const float magnified = 0.6;
const float deepened = 2.5;

vec4 Shade(Fragment f) {
  vec2 uv = Tiled(f.uv, _MainTex_Tiling);
  vec3 albedo = (SampleColor(_MainTex, uv) * _Color).rgb;
  float lit = 0.68 + 0.38 * dot(f.normal, toSun.xyz);
#ifdef _NORMALMAP
  vec3 weave = SampleNormal(_BumpMap, uv * magnified);
  float fold = sin(f.uv.x * 13.0 + f.uv.y * 6.0);
  vec3 normal = Bumped(f, vec3(weave.xy * _BumpScale * deepened + vec2(0.45, 0.2) * fold, weave.z));
  return vec4(Lit(f, normal, albedo * vec3(1.0, 0.62, 0.72), _SpecColor.rgb, _Glossiness), 1.0);
#else
  return vec4(albedo * lit, 1.0);
#endif
}
