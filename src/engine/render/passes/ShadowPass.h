#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Sun.h"
#include "engine/render/passes/MeshBatcher.h"

namespace sorvane {

/// Draws how far the sun reaches, for the part of its shadow bounds that a camera sees.
class ShadowPass {
 public:
  struct Result {
    Mat4 worldToMap{1};
    float texelSize = 0;  ///< In the world; 0 when there are no shadows.
  };

  ShadowPass();

  Result Draw(const Camera& camera, const Sun& sun, MeshBatcher& batcher);

  GLuint Map() const { return map; }

 private:
  void DrawCasters(const Mat4& viewProjection, LayerMask layers, MeshBatcher& batcher);

  gl::Name map{gl::Name::Kind::Texture};
  gl::Name framebuffer{gl::Name::Kind::Framebuffer};
  gl::Program rigid = gl::Program::FromLibrary("Shadow");
  gl::Program skinned = gl::Program::FromLibrary("Shadow", "#define SKINNED");
};

}  // namespace sorvane
