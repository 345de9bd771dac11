// The two stages around a shader's `Shade`.
#ifdef VERTEX

out vec3 worldPosition;
centroid out vec3 worldNormal;
out vec4 surfaceUv;
centroid out vec4 surfaceColor;
out vec3 shadowPlace;

void main() {
  mat3x4 rows = ToWorld();
  worldPosition = vec4(meshPosition, 1.0) * rows;

  // The cofactors keep normals upright under uneven scales.
  mat3 cofactors = mat3(cross(rows[1].xyz, rows[2].xyz), cross(rows[2].xyz, rows[0].xyz), cross(rows[0].xyz, rows[1].xyz));
  worldNormal = normalize(meshNormal * cofactors) * sign(dot(rows[0].xyz, cofactors[0]));

  surfaceUv = vec4(meshUv, meshUv2);
  surfaceColor = vec4(meshColor.rgb * meshColor.rgb, meshColor.a);
  shadowPlace = (shadowMatrix * vec4(worldPosition + worldNormal * toSun.w * 2.0, 1.0)).xyz;
  gl_Position = viewProjection * vec4(worldPosition, 1.0);
}

#else

in vec3 worldPosition;
centroid in vec3 worldNormal;
in vec4 surfaceUv;
centroid in vec4 surfaceColor;
out vec4 screenColor;

void main() {
  vec3 seenNormal = normalize(gl_FrontFacing ? worldNormal : -worldNormal);
  vec4 shaded = Shade(Fragment(worldPosition, seenNormal, normalize(cameraPosition.xyz - worldPosition), surfaceUv.xy,
                               surfaceUv.zw, clamp(surfaceColor, 0.0, 1.0)));
  screenColor = vec4(sqrt(max(shaded.rgb, 0.0)), shaded.a);
}

#endif
