// A thought above a customer's head, seen through everything.
#pragma blend alpha
#pragma cull off
#pragma depth_test off
#pragma queue 10

uniform sampler2D _MainTex;  // white
uniform sampler2D _Icon;     // white

const vec2 iconMiddle = vec2(0.55, 0.58);
const float iconSize = 0.56;

vec4 Shade(Fragment f) {
  vec4 bubble = SampleColor(_MainTex, f.uv);
#ifdef WITH_ICON
  vec2 at = (f.uv - iconMiddle) / iconSize;
  vec4 icon = SampleColor(_Icon, at + 0.5);
  bubble.rgb = mix(bubble.rgb, icon.rgb, icon.a * step(max(abs(at.x), abs(at.y)), 0.49));
#endif
  return bubble;
}
