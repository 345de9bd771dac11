#pragma once

#include "drive/Driver.h"
#include "interface/lists/ScrollItem.h"
#include "world/Records.h"

namespace sorvane {

/// A player's hands: they reach what is out of view by scrolling and panning, and act only through the pointer and the
/// back key. What cannot be reached throws `DriveFailure`.
class Hands {
 public:
  explicit Hands(Driver& driver) : driver(driver) {}

  void Tap(const Ref<Node>& control) const;
  void Tap(std::string_view path) const;

  /// The item of a list that passes the test.
  void TapItem(const Ref<Node>& list, const std::function<bool(const ScrollItem&)>& isIt) const;

  /// False, without a tap, when a control covers it.
  bool TapFloor(const Vec3& point) const;
  /// A point of the element that nothing hides.
  void TapElement(const ElementObject& element) const;
  void TapSign(const Ref<Node>& sign) const;

  /// The OK of whichever question is open.
  void Agree() const;

  /// Takes a gift, acknowledges a new level, and closes whatever else is open.
  void ReturnToShop() const;

  void Wait(float seconds) const { driver.Wait(seconds); }

 private:
  void ScrollTo(const Ref<Node>& view, const Ref<Node>& item) const;
  void PanTo(const Vec3& point) const;

  Driver& driver;
};

}  // namespace sorvane
