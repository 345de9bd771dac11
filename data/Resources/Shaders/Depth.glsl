// Marks where a model covers the picture, by an alpha of 0 there. A thumbnail takes its transparency from it.
#pragma cull off

vec4 Shade(Fragment f) { return vec4(0.0); }
