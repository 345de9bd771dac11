#pragma once

#include "engine/base/OrderedMap.h"
#include "world/building/Room.h"

namespace sorvane {

/// One storey, with everything that stands on it. Each list keeps the order; the table beside it finds by `id`.
class Floor final : public ElementObject {
 public:
  int currentLevel = 0;  ///< 0 is the ground floor.
  bool showed = false;
  Ref<Node> planeForMoveing;
  Ref<Node> grid;
  int currentUpgradeOfRoom = 0;  ///< Rooms bought.

  std::vector<RoomPtr> listOfRooms;
  OrderedMap<int, RoomPtr> dicOfRooms;
  std::vector<WallPtr> listOfOuterWalls;
  OrderedMap<int, WallPtr> dicOfOuterWalls;
  std::vector<WallCellPtr> listOfPoles;
  OrderedMap<int, WallCellPtr> dicOfPoles;
  std::vector<ElementPtr> listOfElements;
  OrderedMap<int, ElementPtr> dicOfElements;
  std::vector<ElementPtr> listOfWallElements;
  OrderedMap<int, ElementPtr> dicOfWallElements;

  void InsertRoom(const RoomPtr& room);
  void InsertOuterWall(const WallPtr& wall);
  void InsertPole(const WallCellPtr& pole);
  void SetGrid(const Ref<Node>& gridNode) { grid = gridNode; }
  void SetPlaneForMoveing(const Ref<Node>& plane) { planeForMoveing = plane; }

  /// Also makes registers and racks known to the storage, and shelves that are paid for: their slots are for good.
  void InsertElement(const ElementPtr& el);
  void InsertWallElement(const ElementPtr& wallElement);

  /// These destroy the model too, and a holder takes what it carries along.
  void RemoveElement(int elId);
  void RemoveWallElement(int elId);

  /// The first floor element of the same kind, or null.
  ElementPtr ReturnCreatedElement(const ElementObject& el) const;
  /// This storey's own record of an element, or null.
  ElementPtr RecordOf(const ElementObject& el) const;

  MaterialPtr GridMaterial() const;
  /// Puts the highlight off the grid at once.
  void ResetGrid() const;

  void Show(bool show);
  /// A pole between two walls stands as long as either of them does.
  void RaisePolesOfStandingWalls() const;
};

}  // namespace sorvane
