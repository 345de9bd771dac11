// Whatever is painted by its vertices alone: the street, the garden and the building's trim.
#include "ShopLight"

uniform vec4 _EmissionColor;  // colour 0 0 0 1

vec4 Shade(Fragment f) {
  vec3 light = mix(LitAllRound(f, f.color.rgb, 0.0), _EmissionColor.rgb, _EmissionColor.r * 0.6);
  return vec4(Hazed(f, Dimmed(light)), 1.0);
}
