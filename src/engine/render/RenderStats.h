#pragma once

namespace sorvane {

/// What the last drawn frame cost.
struct RenderStats {
  int draws = 0;      ///< Draw calls of every pass: shadows, views and interface.
  int triangles = 0;  ///< Triangles in view of the cameras.
  int shadowTriangles = 0;

  static RenderStats& Last();
};

}  // namespace sorvane
