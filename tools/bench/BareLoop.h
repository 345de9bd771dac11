#pragma once

#include <sys/types.h>

#include <array>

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

/// Two bare loops in a process of their own, started before the game: what the game sets or allocates does not weigh
/// on them, so a change to it shows against them. They draw a picture each when asked, to take turns with the game.
class BareLoops {
 public:
  /// Call before any engine has run here.
  BareLoops();
  ~BareLoops();
  BareLoops(const BareLoops&) = delete;
  BareLoops& operator=(const BareLoops&) = delete;

  /// Builds a loop for each work, at that size.
  void Prepare(const std::array<RenderStats, 2>& works, int width, int height);

  /// The milliseconds that a picture of each took.
  std::array<double, 2> Draw();

 private:
  int toLoops = -1;
  int fromLoops = -1;
  pid_t loops = -1;
};

}  // namespace sorvane
