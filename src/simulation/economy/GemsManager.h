#pragma once

#include "engine/scene/Scene.h"
#include "simulation/economy/Balance.h"

namespace sorvane {

/// The player's gems.
class GemsManager final : public Component {
 public:
  /// With "+" or "-"; a refused payment raises nothing.
  ValueChanged gamesValueChanged;

  static Ref<GemsManager> Instance() { return Scene::Single<GemsManager>(); }

  int Gems() const { return gems.Amount(); }
  void AddGems(int amount, std::string_view itemType, std::string_view itemId);
  /// Whether the gems sufficed.
  bool ReduceGems(int amount, std::string_view itemType, std::string_view itemId);

  void OnCreate() override;

 private:
  Balance gems{"gems", "Gems"};
};

}  // namespace sorvane
