#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace sorvane {

class Animator;
class LazyLoadManager;
class Text;

/// One of the pop-up panels. Its animator has the bool "Open".
struct PopUpForm {
  Ref<Animator> animator;
  Ref<Text> text;
  Ref<Node> okBtn;
  Ref<Node> cancelBtn;
  Ref<LazyLoadManager> picture;

  /// Closes it in time; opening or closing it before then stops that.
  RoutineHandle timer;

  /// An empty path hides the picture.
  void Open(const std::string& line, bool showCancel, bool showOk, const std::string& path) const;
  void Close() const;
  bool IsOpen() const;
};

}  // namespace sorvane
