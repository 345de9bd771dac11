// Bare skin.
#include "Figure"

uniform vec4 _Color;  // colour 0.96 0.77 0.64 1

vec4 Shade(Fragment f) { return vec4(Hazed(f, LitSkin(f, Dyed(f, _Color.rgb))), 1.0); }
