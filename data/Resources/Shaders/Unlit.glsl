// A see-through picture that light does not touch: markers, lines and particles.
#pragma blend alpha
#pragma cull off

uniform vec4 _Color;         // colour 1 1 1 1
uniform sampler2D _MainTex;  // white
uniform vec4 _MainTex_Tiling;

vec4 Shade(Fragment f) { return SampleColor(_MainTex, Tiled(f.uv, _MainTex_Tiling)) * _Color * f.color; }
