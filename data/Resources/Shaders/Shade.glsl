// Soft shade laid on the ground, as dark as its vertices are opaque. Below queue 0 it is not sorted by depth.
#pragma blend alpha
#pragma queue -10

vec4 Shade(Fragment f) { return vec4(0.07, 0.025, 0.08, f.color.a * f.color.a); }
