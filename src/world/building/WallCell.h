#pragma once

#include "world/elements/ElementObject.h"

namespace sorvane {

/// One cell's length of wall, or a corner pole. It stands on the centre of a floor cell and faces the wall's side.
class WallCell final : public ElementObject {
 public:
  bool isPole = false;
  std::weak_ptr<Wall> refToParentWall;
  Ref<Node> refToWallObj;  ///< The full-height part.
  Ref<Node> refToBaseObj;  ///< The low part, shown while the wall is cut away.

  std::vector<Vec3> spacesForIntersecionWithEl;  ///< The floor cells on its two sides.
  std::vector<Vec3> stickySpaces;                ///< Where furniture can cling to it.

  std::weak_ptr<ElementObject> refToWallElement;  ///< The door or window in its place.
  bool disabledWallCell = false;

  void InitializeElement(const Ref<Node>& root);
  void FindStickyPlaces();
  void FindSpacesForIntersectionWithEl();
  std::vector<Vec3> FindBothSides() const;

  /// Hides the cell and its obstacle, for a wall element to take its place.
  void DisableEnableWallCell(bool disable);

  /// Shows the full-height part or the low one.
  void ShowFullHeight(bool show) const;
  /// Stands or lies low as its wall does, and so does the wall element in its place.
  void FollowWall() const;

  bool IsFree() const { return refToWallElement.expired(); }

  /// The first of the cells whose spot is nearest to the point; null for no cells.
  static WallCellPtr NearestTo(const Vec3& point, const std::vector<WallCellPtr>& cells);

 private:
  void ShowWallElement(const ElementObject& element, bool standing) const;
};

}  // namespace sorvane
