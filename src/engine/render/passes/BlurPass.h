#pragma once

#include <optional>

#include "engine/render/gl/Surface.h"

namespace sorvane {

/// Blurs what has been drawn on a surface, at a quarter of its size.
class BlurPass {
 public:
  /// Leaves the smoothed picture bound, for later cameras to draw over.
  void Apply(const gl::Surface& surface);

 private:
  void Smear(const gl::FlatSurface& source, const Vec2& step) const;

  gl::Program program = gl::Program::FromLibrary("Blur");
  gl::Name noVertices{gl::Name::Kind::VertexArray};
  std::optional<gl::FlatSurface> small;
  std::optional<gl::FlatSurface> scratch;
};

}  // namespace sorvane
