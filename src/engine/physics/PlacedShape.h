#pragma once

#include <memory>
#include <optional>

#include "engine/physics/Collider.h"

namespace sorvane {

/// A collider's shape where it stands in the world.
class PlacedShape {
 public:
  struct Hit {
    float distance = 0;
    Vec3 normal;
  };

  explicit PlacedShape(Collider::Shape shape);
  ~PlacedShape();
  PlacedShape(const PlacedShape&) = delete;
  PlacedShape& operator=(const PlacedShape&) = delete;

  static Bounds LocalBounds(const Collider::Shape& shape);

  void MoveTo(const Node& node);

  std::optional<Hit> Cast(const Ray& ray, float maxDistance);
  bool Overlaps(const PlacedShape& other) const;

  /// Its point that lies furthest in a direction.
  Vec3 Support(const Vec3& direction) const;

 private:
  class Triangles;

  Collider::Shape shape;
  Mat4 toWorld{1};
  Mat4 toLocal{1};
  std::unique_ptr<Triangles> triangles;  ///< Built when the first ray comes.
};

}  // namespace sorvane
