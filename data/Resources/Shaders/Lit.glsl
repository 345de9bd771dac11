// A plain lit surface.
uniform vec4 _Color;         // colour 1 1 1 1
uniform float _Specular;     // 0.1
uniform sampler2D _MainTex;  // white
uniform vec4 _MainTex_Tiling;

vec4 Shade(Fragment f) {
#ifdef UNTEXTURED
  vec3 albedo = (_Color * f.color).rgb;  // The stand-in for no picture is white.
#else
  vec3 albedo = (SampleColor(_MainTex, Tiled(f.uv, _MainTex_Tiling)) * _Color * f.color).rgb;
#endif
  return vec4(Hazed(f, Lit(f, albedo, _Specular)), 1.0);
}
