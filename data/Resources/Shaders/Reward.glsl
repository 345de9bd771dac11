// A coin or a star on its way to its counter, seen through everything.
#pragma blend alpha
#pragma cull off
#pragma shadow off
#pragma depth_test off
#pragma queue 20

uniform sampler2D _MainTex;  // white

vec4 Shade(Fragment f) { return SampleColor(_MainTex, f.uv) * f.color; }
