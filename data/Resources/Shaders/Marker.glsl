// A marker that the player must always find, such as a room's lock: painted by its vertices as the scenery is, and
// drawn over whatever stands before it. Its parts are drawn in the order they were built, back to front.
#pragma blend alpha
#pragma depth_test off
#pragma shadow off
#pragma queue 10
#include "ShopLight"

uniform vec4 _EmissionColor;  // colour 0 0 0 1

vec4 Shade(Fragment f) {
  vec3 light = mix(LitAllRound(f, f.color.rgb, 0.0), _EmissionColor.rgb, _EmissionColor.r * 0.6);
  return vec4(Hazed(f, Dimmed(light)), 1.0);
}
