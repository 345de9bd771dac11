// A pane with slanting streaks of reflection.
#pragma blend alpha
#pragma cull off

uniform vec4 _Color;  // colour 0.62 0.86 1 0.3

vec4 Shade(Fragment f) {
  float along = fract((f.uv.x + f.uv.y * 0.6) * 0.09 + f.toCamera.x * 0.15);
  float streak = smoothstep(0.1, 0.09, abs(along - 0.4)) + smoothstep(0.03, 0.02, abs(along - 0.6));
  return vec4(mix(_Color.rgb, vec3(1.0), streak * 0.7), _Color.a + streak * 0.2);
}
