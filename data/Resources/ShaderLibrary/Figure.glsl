// The soft light in which people and their clothes are seen.

// A vertex colour shades what lies under it; one without alpha takes its place.
vec3 Dyed(Fragment f, vec3 dye) { return f.color.rgb * mix(vec3(1.0), dye, f.color.a); }

// In a fold the light has met the cloth more than once, so its colour grows richer instead of grey.
vec3 InFold(Fragment f, vec3 dye, float openness) {
  vec3 albedo = Dyed(f, dye);
  vec3 hue = (albedo + 0.01) / (max(albedo.r, max(albedo.g, albedo.b)) + 0.01);
  return albedo * mix(openness, 1.0, 0.2) * mix(hue, vec3(1.0), mix(1.0, openness * f.color.g, 0.8 * f.color.a));
}

// Only what stands well before a figure shades it: the shadow map is too coarse for more, and in the shop, whose camera
// is far away, a customer stands inside the double that casts her shadow. Where the map's texels are wide on the
// screen, as close to a figure, a shadow's edge would step from texel to texel across her: the renderer then asks for
// the softer look, which costs the rasteriser three looks into the map.
float FigureSunlit(Fragment f) {
  float clearance = distance(f.position, cameraPosition.xyz) > 10.0 ? 4.0 : toSun.w * 24.0;
  vec3 at = InShadowMap(f) + mat3(shadowMatrix) * toSun.xyz * clearance;
#ifdef SOFT_SHADOWS
  return SoftlySunlitAt(at);
#else
  return SunlitAt(at);
#endif
}

// How much of the sun a surface catches when light wraps around it.
float Wrapped(vec3 normal) { return smoothstep(-0.35, 0.95, dot(normal, toSun.xyz)); }

// 1 on the outline, 0 where the surface faces the camera.
float Rim(Fragment f, vec3 normal) {
  float edge = 1.0 - abs(dot(normal, f.toCamera));
  return edge * edge * edge;
}

// Sun, sky and fill, with a little light from the camera that keeps the shaded side round.
vec3 SoftLight(Fragment f, vec3 normal, float sunlit) {
  vec3 around = Ambient(normal);
  around = mix(around, vec3(around.g), 0.5) * (0.72 + 0.42 * max(dot(normal, f.toCamera), 0.0));
  return around + sunLight.rgb * sunlit * Wrapped(normal) * 0.9 + fillLight.rgb * max(dot(normal, toFill.xyz), 0.0);
}

float Glint(Fragment f, vec3 normal, float sharpness) {
  float aim = max(dot(normal, normalize(toSun.xyz + f.toCamera)), 0.0);
  float glint = aim / (sharpness - sharpness * aim + aim);
  return glint * glint;
}

// Skin glows warm where little light reaches it.
vec3 LitSkin(Fragment f, vec3 albedo) {
  vec3 light = SoftLight(f, f.normal, FigureSunlit(f)) * 0.93;
  float dim = 1.0 - smoothstep(0.35, 1.0, light.g);
  return albedo * (min(light, vec3(1.08)) + dim * vec3(0.27, 0.11, 0.09)) + Rim(f, f.normal) * vec3(0.07, 0.04, 0.04);
}

// The normal under a map that is laid out by the second set of texture coordinates.
vec3 Embossed(Fragment f, vec3 tilt) {
  f.uv = f.uv2;
  return Bumped(f, tilt);
}
