// A floor or wall paint in the catalogue editor.
uniform vec4 _Color;         // colour 1 1 1 1
uniform float _Specular;     // 0.05
uniform sampler2D _MainTex;  // white
uniform sampler2D _AO;       // white
uniform vec4 _MainTex_Tiling;
uniform vec4 _AO_Tiling;

vec4 Shade(Fragment f) {
  vec4 paint = SampleColor(_MainTex, Tiled(f.uv, _MainTex_Tiling)) * _Color;
  return vec4(Lit(f, (paint * SampleColor(_AO, Tiled(f.uv, _AO_Tiling))).rgb, _Specular), 1.0);
}
