#pragma once

namespace sorvane {

/// What the last drawn frame cost.
struct RenderStats {
  int draws = 0;      ///< Draw calls of every pass: shadows, views and interface.
  int triangles = 0;  ///< Triangles in view of the cameras.
  int shadowTriangles = 0;
  /// Casters that stood still and were not drawn again: their shadows were copied from an earlier frame's map.
  int keptShadowTriangles = 0;
  int keptShadowDraws = 0;  ///< What drawing those casters again would take.

  static RenderStats& Last();
};

}  // namespace sorvane
