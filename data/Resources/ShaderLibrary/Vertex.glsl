// A mesh's vertex, and where in the world its instance or its bones put it.
#ifdef VERTEX

layout(location = 0) in vec3 meshPosition;
layout(location = 1) in vec3 meshNormal;
layout(location = 2) in vec2 meshUv;
layout(location = 3) in vec4 meshColor;
layout(location = 9) in vec2 meshUv2;

#ifdef SKINNED

layout(location = 4) in vec4 meshBones;
layout(location = 5) in vec4 meshWeights;

// Three rows for each bone, for one instance after another.
layout(std140) uniform Bones { vec4 boneRows[MAX_BONE_ROWS]; };
uniform int boneCount;

mat3x4 BoneRows(float bone) {
  int first = (gl_InstanceID * boneCount + int(bone)) * 3;
  return mat3x4(boneRows[first], boneRows[first + 1], boneRows[first + 2]);
}

mat3x4 ToWorld() {
  mat3x4 rows = BoneRows(meshBones.x) * meshWeights.x + BoneRows(meshBones.y) * meshWeights.y;
  if (meshWeights.z + meshWeights.w > 0.0) {
    rows += BoneRows(meshBones.z) * meshWeights.z + BoneRows(meshBones.w) * meshWeights.w;
  }
  return rows;
}

#else

layout(location = 6) in mat3x4 instanceRows;

mat3x4 ToWorld() { return instanceRows; }

#endif
#endif
