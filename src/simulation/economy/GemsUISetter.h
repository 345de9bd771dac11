#pragma once

#include "engine/scene/Node.h"

namespace sorvane {

class Text;
class MyEventArgs;

/// The gem counter.
class GemsUISetter final : public Component {
 public:
  Ref<Text> gemsText;
  float duration = 1;  ///< Seconds that a count takes.

  void OnStart() override;
  void OnEnable() override;
  void Test();

 private:
  void GemsChanged(int gems, const MyEventArgs& change);
};

}  // namespace sorvane
