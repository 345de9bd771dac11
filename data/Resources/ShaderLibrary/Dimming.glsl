// While the player chooses a paint, everything that it will not cover steps back.
uniform float _Tint;  // 0

vec3 Dimmed(vec3 light) {
  float grey = dot(light, vec3(0.3, 0.5, 0.2));
  return mix(light, grey * vec3(0.42, 0.38, 0.52), _Tint * 0.8);
}
