#pragma once

#include "engine/render/RenderStats.h"
#include "engine/render/gl/Surface.h"

namespace sorvane {

/// The least that OpenGL needs for a frame's worth of work: as many triangles and draws, a shadow map of the same size
/// and the same smoothing. Its triangles are one lit, textured sheet that covers the picture once.
class BareLoop {
 public:
  BareLoop(const RenderStats& work, int width, int height);

  /// Returns when the picture is finished.
  void Draw() const;

 private:
  /// The first triangles of a sheet, in that many calls.
  struct Sheet {
    Sheet(int triangles, int draws);
    void Draw() const;

    int triangles;
    int draws;
    gl::Name vertexArray{gl::Name::Kind::VertexArray};
    gl::Name vertices{gl::Name::Kind::Buffer};
    gl::Name indices{gl::Name::Kind::Buffer};
  };

  Sheet casters;
  Sheet seen;
  gl::Surface surface;
  gl::Program depthProgram;
  gl::Program litProgram;
  gl::Name shadowMap{gl::Name::Kind::Texture};
  gl::Name shadowBuffer{gl::Name::Kind::Framebuffer};
  TexturePtr picture;
};

}  // namespace sorvane
