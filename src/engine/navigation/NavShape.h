#pragma once

#include <optional>

#include "engine/navigation/Footprint.h"
#include "engine/scene/Component.h"

namespace sorvane {

/// What ground and obstacles share: a box in the node's space that is a part of the navigation mesh for as long as it
/// is enabled, wherever it is moved.
class NavShape : public Component {
 public:
  enum class Role { Ground, Furniture, Wall, Threshold };

  /// How far agents keep from every obstacle.
  static constexpr float clearance = 1.5F;

  Role GetRole() const { return role; }

  /// Where the mesh has it.
  const std::optional<Footprint>& Placed() const { return placed; }

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

  /// The engine's part: tells the mesh where the box is now.
  void Place();

 protected:
  NavShape(Role role, const Vec3& size, const Vec3& center) : boxSize(size), boxCenter(center), role(role) {}
  NavShape(const NavShape& original)
      : Component(original), boxSize(original.boxSize), boxCenter(original.boxCenter), role(original.role) {}

  Vec3 boxSize;
  Vec3 boxCenter;

 private:
  Role role;
  std::optional<Footprint> placed;
  bool moved = true;
};

}  // namespace sorvane
