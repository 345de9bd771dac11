#pragma once

#include "engine/scene/Scene.h"
#include "simulation/economy/Balance.h"

namespace sorvane {

/// The player's coins.
class MoneyManager final : public Component {
 public:
  /// With "+", "-" or, for a refused payment, "noMoney".
  ValueChanged moneyValueChanged;

  static Ref<MoneyManager> Instance() { return Scene::Single<MoneyManager>(); }

  int Money() const { return money.Amount(); }
  void AddMoney(int amount, std::string_view itemType, std::string_view itemId);
  /// Whether the coins sufficed.
  bool ReduceMoney(int amount, std::string_view itemType, std::string_view itemId);

  void OnCreate() override;

 private:
  Balance money{"money", "Money"};
};

}  // namespace sorvane
