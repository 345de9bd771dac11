// The camera goes all round the shop, so the sides that neither light reaches get some back from their surroundings.
vec3 LitAllRound(Fragment f, vec3 albedo, float specular) {
  float reached = max(dot(f.normal, toFill.xyz), dot(f.normal, toSun.xyz) * 1.7);
  float unlit = (1.0 - abs(f.normal.y)) * (1.0 - clamp(reached, 0.0, 1.0));
  return Lit(f, albedo, specular) + albedo * unlit * vec3(0.17, 0.15, 0.13);
}

// While the player chooses a paint, everything that it will not cover steps back.
uniform float _Tint;  // 0

vec3 Dimmed(vec3 light) {
  float grey = dot(light, vec3(0.3, 0.5, 0.2));
  return mix(light, grey * vec3(0.56, 0.5, 0.72), _Tint * 0.8);
}
