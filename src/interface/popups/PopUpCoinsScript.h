#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sorvane {

class Menu;
class Text;

/// The coin shop, where gems buy packs of coins.
class PopUpCoinsScript final : public Component {
 public:
  /// One of each for every pack.
  std::vector<Ref<Text>> coinsAmount;
  std::vector<Ref<Text>> coinsCost;

  Ref<Text> currentCoinsText;
  Ref<Text> currentGemsText;
  Ref<Menu> diamondsMenu;  ///< Offered when the gems are short and a video is ready.

  void OnEnable() override;

  void AddCoins(int pack);

 private:
  void UpdateCoinsText() const;
};

}  // namespace sorvane
