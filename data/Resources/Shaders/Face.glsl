// Skin with a painted face that blinks. The picture's pure green takes the colour of the eyes, its pure blue that of
// the lips.
#include "Figure"

uniform vec4 _Color;         // colour 0.96 0.77 0.64 1
uniform vec4 _Eyes;          // colour 0.3 0.55 0.8 1
uniform vec4 _Lips;          // colour 0.9 0.4 0.5 1
uniform sampler2D _MainTex;  // white
uniform sampler2D _Blink;    // white

const vec2 eyeBand = vec2(0.41, 0.695);
const float blinkEvery = 4.3;
const float blinkSeconds = 0.13;

vec4 Shade(Fragment f) {
  vec4 paint = texture(_MainTex, f.uv);
  // Each complexion blinks at its own moment.
  if (mod(GameSeconds() + 2.0 + 31.0 * (_Color.g + _Eyes.b), blinkEvery) < blinkSeconds) {
    paint = mix(paint, texture(_Blink, f.uv), step(eyeBand.x, f.uv.y) * step(f.uv.y, eyeBand.y));
  }
  float iris = max(paint.g - max(paint.r, paint.b), 0.0);
  float lips = max(paint.b - max(paint.r, paint.g), 0.0);
  vec3 features = paint.rgb - vec3(0.0, iris, lips) + iris * sqrt(_Eyes.rgb) + lips * sqrt(_Lips.rgb);
  vec3 albedo = ToLinear(mix(sqrt(Dyed(f, _Color.rgb)), features, paint.a));
  return vec4(Hazed(f, LitSkin(f, albedo)), 1.0);
}
