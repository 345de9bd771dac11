#pragma once

#include "engine/base/OrderedMap.h"
#include "world/building/WallCell.h"

namespace sorvane {

/// A straight run of wall cells between two poles. "Shown" means at full height, else it is cut down to its base. A
/// wall whose node is inactive ignores every such request.
class Wall final : public ElementObject {
 public:
  bool wallForDisable = false;  ///< A partition, which goes when the next room is opened.
  std::vector<WallCellPtr> listOfWallCells;
  OrderedMap<int, WallCellPtr> dicOfWallCells;
  WallCellPtr startPole;  ///< Either may be absent.
  WallCellPtr endPole;

  bool showWall = false;
  bool showStartPole = false;
  bool showEndPole = false;

  void AddWallCell(const WallCellPtr& cell);
  void AddStartPole(WallCellPtr pole) { startPole = std::move(pole); }
  void AddEndPole(WallCellPtr pole) { endPole = std::move(pole); }

  /// These act only on a change. The wall takes its poles and wall elements along.
  void ShowHideWall(bool show);
  void ShowHideStartPole(bool show);
  void ShowHideEndPole(bool show);
  void ShowHideWithPoles(bool show);

  /// Switches the cells and poles whatever they showed before.
  void Show(bool show);

  /// Activates or deactivates the nodes of the wall and its poles.
  void SetPresent(bool present) const;
  bool IsPresent() const { return refToModel && refToModel->ActiveSelf(); }

  /// Those that it still has.
  std::vector<WallCellPtr> Poles() const;

  /// Whether it lies behind the shop for a camera that looks this way, and may stand.
  bool StandsFor(const Vec3& viewDirection) const;

 private:
  void ShowHidePole(const WallCellPtr& pole, bool& shown, bool show) const;
};

}  // namespace sorvane
