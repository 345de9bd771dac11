#pragma once

#include <vector>

#include "engine/render/Billboards.h"

namespace sorvane {

/// A ribbon through points, turned to the camera. Its texture runs once from the first point (u = 0) to the last.
class LineRenderer final : public Billboards {
 public:
  std::vector<Vec3> points;
  bool inWorldSpace = true;
  float startWidth = 1;
  float endWidth = 1;
  Color startColor = Colors::white;
  Color endColor = Colors::white;

  void Build(const Camera& camera, Mesh& mesh) const override;
};

}  // namespace sorvane
