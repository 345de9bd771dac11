// Is never seen, but casts a shadow.
vec4 Shade(Fragment f) {
  if (f.color.a >= 0.0) discard;
  return vec4(0.0);
}
