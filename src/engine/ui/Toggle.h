#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

namespace sorvane {

class Toggle final : public Control {
 public:
  Event<bool> onChanged;

  /// Active exactly while the toggle is on.
  Ref<Node> mark;

  bool IsOn() const { return on; }
  void SetOn(bool isOn);

  void OnEnable() override { ShowMark(); }
  void OnClick() override { SetOn(!on); }

 private:
  void ShowMark() const;

  bool on = false;
};

}  // namespace sorvane
