// What every shader is given. A shader defines `vec4 Shade(Fragment f)`, which answers linear light and an alpha;
// the engine turns that into the screen's colour.

struct Fragment {
  vec3 position;  // In the world.
  vec3 normal;    // In the world, of length one, on the side that is seen.
  vec3 toCamera;  // Of length one.
  vec2 uv;
  vec2 uv2;    // The mesh's lightmap coordinates.
  vec4 color;  // Of the vertices, as linear light.
};

layout(std140) uniform View {
  highp mat4 viewProjection;
  highp mat4 shadowMatrix;
  highp vec4 cameraPosition;  // w: game seconds.
  vec4 toSun;                 // w: a shadow texel's size in the world; 0 without shadows.
  vec4 sunLight;
  vec4 skyLight;
  vec4 groundLight;
  vec4 toFill;
  vec4 fillLight;
  vec4 hazeLight;
  highp vec4 hazeRange;  // Its start, and one over its depth.
};

#ifdef FRAGMENT

uniform highp sampler2DShadow shadowMap;
uniform float receivesShadows;

float GameSeconds() { return cameraPosition.w; }

// Squaring is near enough to the screen's curve, and much cheaper on a software rasteriser.
vec3 ToLinear(vec3 screenColor) { return screenColor * screenColor; }

vec2 Tiled(vec2 uv, vec4 tiling) { return uv * tiling.xy + tiling.zw; }

// A picture's colour as linear light.
vec4 SampleColor(sampler2D picture, vec2 uv) {
  vec4 texel = texture(picture, uv);
  return vec4(ToLinear(texel.rgb), texel.a);
}

// A normal map's direction: x along u, y along v, z out of the surface.
vec3 SampleNormal(sampler2D map, vec2 uv) { return texture(map, uv).xyz * 2.0 - 1.0; }

// The fragment's normal, tilted by such a direction.
vec3 Bumped(Fragment f, vec3 tilt) {
  vec3 dx = dFdx(f.position);
  vec3 dy = dFdy(f.position);
  vec3 acrossY = cross(dy, f.normal);
  vec3 acrossX = cross(f.normal, dx);
  float side = sign(dot(dx, acrossY));
  vec3 alongU = acrossY * dFdx(f.uv.x) + acrossX * dFdy(f.uv.x);
  vec3 alongV = acrossY * dFdx(f.uv.y) + acrossX * dFdy(f.uv.y);
  alongU *= side * inversesqrt(max(dot(alongU, alongU), 1e-30));
  alongV *= side * inversesqrt(max(dot(alongV, alongV), 1e-30));
  return normalize(alongU * tilt.x + alongV * tilt.y + f.normal * tilt.z);
}

// Where the fragment lies in the shadow map, lifted a little off its surface so that it does not shade itself.
in vec3 shadowPlace;
vec3 InShadowMap(Fragment f) {
#ifdef TWO_SIDED
  return (shadowMatrix * vec4(f.position + f.normal * toSun.w * 2.0, 1.0)).xyz;
#else
  return shadowPlace;  // Only the front is seen, and the map's matrix is affine, so the vertices' places will do.
#endif
}

// The share of four looks into the shadow map, each `reach` texels from the place, that find it in the sun.
float SunlitAround(vec3 at, float reach) {
  vec3 near = vec3(0.95, 0.32, 0.0) * (reach / float(SHADOW_MAP_SIZE));
  vec3 across = vec3(-near.y, near.x, 0.0);
  return 0.25 * (texture(shadowMap, at + near) + texture(shadowMap, at - near) + texture(shadowMap, at + across) +
                 texture(shadowMap, at - across));
}

// Near the map's edge its shadows fade out, rather than stop at a line.
float FadedAtMapEdge(vec3 at, float lit) {
  vec2 fromMiddle = abs(at.xy - 0.5);
  return max(lit, smoothstep(0.47, 0.5, max(fromMiddle.x, fromMiddle.y)));
}

// 1 in the sun, 0 in the shade, at a place in the shadow map.
float SunlitAt(vec3 at) {
  if (toSun.w * receivesShadows == 0.0) return 1.0;
  at.z = min(at.z, 1.0);
#ifdef SOFTWARE_RASTERISER
  float lit = texture(shadowMap, at);  // Softer edges would take a third of its frame.
#else
  float lit = SunlitAround(at, 0.95);
#endif
  return FadedAtMapEdge(at, lit);
}

// The same with an edge that blends over a few texels: a figure is seen close enough for single texels to show as
// steps where a shadow crosses her. Three looks a texel and a half from the place, a third of a turn apart, blend
// nearly as evenly as four, and the rasteriser pays for each.
float SoftlySunlitAt(vec3 at) {
  if (toSun.w * receivesShadows == 0.0) return 1.0;
  at.z = min(at.z, 1.0);
  const float reach = 1.5 / float(SHADOW_MAP_SIZE);
  float lit = texture(shadowMap, at + vec3(vec2(0.95, 0.32) * reach, 0.0)) +
              texture(shadowMap, at + vec3(vec2(-0.75, 0.66) * reach, 0.0)) +
              texture(shadowMap, at + vec3(vec2(-0.2, -0.98) * reach, 0.0));
  return FadedAtMapEdge(at, lit / 3.0);
}

float Sunlit(Fragment f) { return SunlitAt(InShadowMap(f)); }

// The light that arrives from all around a direction.
vec3 Ambient(vec3 direction) { return mix(groundLight.rgb, skyLight.rgb, direction.y * 0.5 + 0.5); }

// A lit surface. `specular` is the colour of its highlight and `gloss` (0 to 1) how tight that is.
vec3 Lit(Fragment f, vec3 normal, vec3 albedo, vec3 specular, float gloss) {
  float facing = dot(normal, toSun.xyz);
  vec3 sun = sunLight.rgb * Sunlit(f) * max(facing, 0.0);
  vec3 fill = fillLight.rgb * max(dot(normal, toFill.xyz), 0.0);
  float sharpness = 6.0 + 120.0 * gloss * gloss;
  float aim = max(dot(normal, normalize(toSun.xyz + f.toCamera)), 0.0);
  float highlight = aim / (sharpness - sharpness * aim + aim);
  return albedo * (Ambient(normal) + sun + fill) + specular * sun * highlight * highlight * (0.6 + 2.0 * gloss);
}

vec3 Lit(Fragment f, vec3 albedo, float specular) { return Lit(f, f.normal, albedo, vec3(specular), specular); }

vec3 Hazed(Fragment f, vec3 light) {
  float depth = (distance(f.position, cameraPosition.xyz) - hazeRange.x) * hazeRange.y;
  return mix(light, hazeLight.rgb, clamp(depth, 0.0, 1.0));
}

#endif
