#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace sorvane {

/// A shape in its node's space that rays can hit. Nothing bounces off it.
class Collider : public Component {
 public:
  /// A trigger reports the colliders that overlap it, when it or they are carried by a `Body`.
  bool IsTrigger() const { return trigger; }
  void SetTrigger(bool isTrigger);

  Bounds WorldBounds() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

  struct Shape {
    enum class Kind { Box, Sphere, Capsule, Triangles };
    Kind kind = Kind::Box;
    Vec3 center;
    Vec3 size{1};  ///< Of the box around it.
    MeshPtr mesh;
  };
  const Shape& GetShape() const { return shape; }

 protected:
  explicit Collider(Shape shape) : shape(std::move(shape)) {}
  void SetShape(Shape newShape);

 private:
  Shape shape;
  bool trigger = false;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(const Vec3& size, const Vec3& center = {}) : Collider({Shape::Kind::Box, center, size, {}}) {}
  explicit BoxCollider(const Bounds& bounds) : BoxCollider(bounds.Size(), bounds.Center()) {}

  void SetBox(const Vec3& size, const Vec3& center) { SetShape({Shape::Kind::Box, center, size, {}}); }
};

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius, const Vec3& center = {})
      : Collider({Shape::Kind::Sphere, center, Vec3{2 * radius}, {}}) {}
};

/// Upright; `height` includes the round ends.
class CapsuleCollider final : public Collider {
 public:
  CapsuleCollider(float radius, float height, const Vec3& center = {})
      : Collider({Shape::Kind::Capsule, center, {2 * radius, height, 2 * radius}, {}}) {}
};

/// The triangles themselves, hit only from their front. It takes part in contacts only as a trigger, and then
/// counts as its convex hull.
class MeshCollider final : public Collider {
 public:
  explicit MeshCollider(MeshPtr mesh = nullptr) : Collider({Shape::Kind::Triangles, {}, {}, std::move(mesh)}) {}

  const MeshPtr& GetMesh() const { return GetShape().mesh; }
  /// Also after the same mesh has changed.
  void SetMesh(MeshPtr mesh) { SetShape({Shape::Kind::Triangles, {}, {}, std::move(mesh)}); }
};

}  // namespace sorvane
