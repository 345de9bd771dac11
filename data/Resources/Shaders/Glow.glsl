// A solid that gives off its own colour.
vec4 Shade(Fragment f) { return vec4(f.color.rgb, 1.0); }
