#pragma once

#include <string>

#include "designer/model/accessories/Accessories.h"

namespace sorvane::Kestrova {

/// On the "Model" of every placed accessory: says which one that is, and marks the selected one while it overlaps
/// another.
class DescriptionForAccessories final : public Component {
 public:
  int ID = -1;
  std::string NAME_OF_ACC;

  void SetAccessories(const Accessories& accessory);

  /// Null once it has been taken off the dress.
  AccessoryPtr Described() const;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnAnimationEvent(std::string_view name) override;

  /// Swaps between the warning material and the accessory's own.
  void ChangeMaterialForBlink() const;

 private:
  void Mark(Accessories& accessory, bool overlaps) const;
};

}  // namespace sorvane::Kestrova
