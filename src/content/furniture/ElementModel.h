#pragma once

#include <string>
#include <vector>

#include "content/shapes/Shape.h"
#include "core/Layers.h"
#include "engine/scene/Node.h"
#include "world/elements/ElementObjectInspector.h"

namespace sorvane {

/// The cells an element covers, from its origin along +x and +z.
struct CellSpan {
  int width = 1;
  int depth = 1;

  Vec3 Center() const;
  std::vector<Vec3> Cells() const;
};

/// Where a person stands, and the yaw she looks along.
struct Spot {
  Vec3 at;
  float yaw = 0;
};

/// A catalogue template in the making. The front of every element faces -z.
class ElementModel {
 public:
  Ref<Node> root;
  Ref<Node> model;
  Ref<ElementObjectInspector> inspector;

  /// With the markers of the cells it occupies. Those of something tall that clings to a wall are given at two heights,
  /// which keeps windows away from it.
  ElementModel(const Ref<Node>& category, std::string name, const std::vector<Vec3>& busyPositions);

  /// Furniture that stands free. The shape is centred on its cells.
  static ElementModel Standing(const Ref<Node>& category, std::string name, Shape shape, const CellSpan& span = {},
                               int layer = Layers::element);

  /// Furniture with its back to a wall, which the shape takes to be at z = 0.
  static ElementModel AgainstWall(const Ref<Node>& category, std::string name, Shape shape, int width = 1,
                                  int layer = Layers::element);

  /// "Model" / "Body": what is seen and tapped.
  Ref<Node> AddBody(Shape shape, int layer);

  /// "PositionForHuman".
  void AddSpots(const std::vector<Spot>& spots) const;

  /// People walk around the body.
  void AddObstacle() const;
  void AddObstacle(const Bounds& box) const;

  /// Shows a bar over the body while the element is being built.
  void AddProgressBar() const;

  /// In the root's space.
  const Bounds& BodyBounds() const { return bounds; }
  Vec3 Above(float clearance) const { return {bounds.Center().x, bounds.max.y + clearance, bounds.Center().z}; }

 private:
  Bounds bounds;
};

/// The cells, and the same again at the height of a window.
std::vector<Vec3> AtBothHeights(const std::vector<Vec3>& cells);
inline constexpr float windowHeight = 10;

}  // namespace sorvane
