// Cloth in the designer: the print and the weave follow the fabric, the folds and their shade follow the part.
#pragma cull off
#include "Figure"

uniform vec4 _Color;         // colour 1 1 1 1
uniform sampler2D _MainTex;  // white
uniform vec4 _MainTex_Tiling;
uniform sampler2D _BumpMap;       // flat
uniform sampler2D _DetailNormal;  // flat
uniform vec4 _DetailNormal_Tiling;
uniform sampler2D _OcclusionMap;   // white
uniform float _OcclusionStrength;  // 1
uniform vec4 _SpecColor;           // colour 0.25 0.25 0.25 1
uniform float _Glossiness;         // 0.3
uniform vec4 _EmissionColor;       // colour 0 0 0 1

// A fabric's tile counts its repeats over this many of the print's.
const float printsPerWeave = 4.0;

vec4 Shade(Fragment f) {
  vec3 smoothNormal = Embossed(f, SampleNormal(_BumpMap, f.uv2));
  f.normal = smoothNormal;
  vec3 weave = SampleNormal(_DetailNormal, Tiled(f.uv, _DetailNormal_Tiling) / printsPerWeave);
  vec3 normal = Bumped(f, vec3(weave.xy * f.color.a, weave.z));

  float open = mix(1.0, texture(_OcclusionMap, f.uv2).r, _OcclusionStrength) * (gl_FrontFacing ? 1.0 : 0.6);
  vec3 albedo = InFold(f, (SampleColor(_MainTex, Tiled(f.uv, _MainTex_Tiling)) * _Color).rgb, open);
  float sunlit = FigureSunlit(f);

  // Glossy cloth is darker between its highlights, which take on its colour.
  float sharpness = 3.0 + 34.0 * _Glossiness * _Glossiness;
  float highlights = Glint(f, normal, sharpness) * (0.3 + 0.7 * sunlit) +
                     0.45 * pow(max(dot(normal, normalize(toFill.xyz + f.toCamera)), 0.0), 2.0 * sharpness);
  vec3 lustre = _SpecColor.rgb * highlights * mix(sqrt(albedo), vec3(1.0), 0.3) * open;
  vec3 sheen = 0.22 * Rim(f, smoothNormal) * sqrt(albedo);
  vec3 lit = (albedo * (0.96 - 0.2 * _SpecColor.r) + sheen) * SoftLight(f, normal, sunlit) + lustre;
  return vec4(mix(lit, vec3(1.0, 0.62, 0.7), 0.6 * _EmissionColor.r), 1.0);
}
