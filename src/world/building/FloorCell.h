#pragma once

#include "world/elements/ElementObject.h"

namespace sorvane {

/// One tile of a room's floor. Its `id` comes from the tile counter, and is what a save knows it by.
class FloorCell final : public ElementObject {
 public:
  /// The slot of a tile's renderer that holds its paint.
  static constexpr int paintSlot = 1;

  MaterialPtr currentMaterial;
  MaterialPtr prevMaterial;
  int currentMatID = 0;
  int prevMatID = 0;

  /// `currentRotation` is the angle of the pattern; this is the one before it, -1 until one was set.
  int prevRotation = -1;

  void SetCellRotation(int angle);
  void ReturnPrevCellRotation() { SetCellRotation(prevRotation); }
  /// Of the tile's node, not of its pattern.
  int GetCellRotation() const;

  void ShowPaint(MaterialPtr paint);
  /// Replaces its paint by a copy that no other tile shares, to be changed.
  MaterialPtr TakeOwnPaint();
};

}  // namespace sorvane
