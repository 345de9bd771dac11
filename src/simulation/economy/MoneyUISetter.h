#pragma once

#include "engine/scene/Node.h"

namespace sorvane {

class Text;
class MyEventArgs;

/// The coin counter. Its node has a child "value" with the text, and an animator with the trigger "NoMoney".
class MoneyUISetter final : public Component {
 public:
  float duration = 1;  ///< Seconds that a count takes.

  void OnStart() override;
  /// A count is cut short when the counter is hidden, so it comes back up to date.
  void OnEnable() override;
  void Test();

 private:
  void MoneyChanged(int money, const MyEventArgs& change);

  Ref<Text> moneyText;
};

}  // namespace sorvane
