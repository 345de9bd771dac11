#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/physics/PlacedShape.h"

namespace sorvane {

/// The enabled colliders, in a tree of their bounding boxes. Those that moved are put right before each question.
class CollisionWorld {
 public:
  struct Entry {
    explicit Entry(Collider& collider) : collider(collider), shape(collider.GetShape()) {}

    Collider& collider;
    PlacedShape shape;
    btDbvtNode* leaf = nullptr;  ///< None for a shape without extent.
    bool stale = false;
  };

  using Visitor = std::function<void(Entry&)>;

  static CollisionWorld& Shared();

  void Add(Collider& collider);
  void Remove(const Collider& collider);
  void MarkMoved(const Collider& collider);

  /// Visits the entries whose boxes the ray, or the collider's box, touches.
  void Along(const Ray& ray, float maxDistance, const Visitor& visit);
  void Around(const Collider& collider, const Visitor& visit);

  Entry& EntryOf(const Collider& collider) { return entries.at(&collider); }

 private:
  void Refresh();

  btDbvt tree;
  std::unordered_map<const Collider*, Entry> entries;
  std::vector<const Collider*> stale;
};

}  // namespace sorvane
