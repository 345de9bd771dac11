#pragma once

#include "world/building/Floor.h"

namespace sorvane {

/// The one building, gathered from the scene's "3DScene/House".
class House {
 public:
  std::vector<FloorPtr> listOfFloors;
  OrderedMap<int, FloorPtr> dicOfFloors;
  int numOfFloors = 0;
  int currentFloor = 0;  ///< Equal to the number of storeys in the roof view.
  Ref<Node> roof;
  RoomPtr mainRoom;

  // What the player is working on.
  ElementPtr currentSelectedElement;
  FloorCellPtr currentSelectedFloorCell;
  RoomPtr currentSelectedRoom;
  RoomPtr roomToUnlock;

  /// Catalogue ids of the paints that were bought.
  std::vector<int> unlockedWallMaterials;
  std::vector<int> unlockedFloorMaterials;

  Moment savedHouse;  ///< When the loaded shop was saved.

  void Initialize();
  std::vector<FloorPtr> GetFloors();

  bool InRoofView() const { return currentFloor >= static_cast<int>(listOfFloors.size()); }
  /// In the roof view, the top storey.
  const FloorPtr& ReturnCurrentFloor() const;
  void ShowCurrentFloor() const;
  /// The point at the height of the current storey's floor.
  Vec3 OnCurrentFloor(const Vec3& point) const;
  LayerMask CurrentGridLayer() const;

  void ResetCurrentGridFloor() const { ReturnCurrentFloor()->ResetGrid(); }
  /// Glides the grid's highlight to a column and row; (-1, -1) is off the grid.
  void FocusCurrentCellOnGrid(int xPosition, int yPosition) const;
  void FocusCurrentSelectedElementOnGrid(const Ref<Node>& objToFocus) const;

  /// Of the current storey, without the walls of rooms that are still locked.
  std::vector<WallCellPtr> GetOuterWallCells() const;
  std::vector<WallCellPtr> GetWallCellsForCurrentFloor() const { return GetOuterWallCells(); }
  void DisableWallsWhereIsWallElements() const;

  /// A copy of a catalogue element with a model of its own on the current storey, not yet inserted.
  ElementPtr InstantiateElement(const ElementObject& el) const;
  ElementPtr InstantiateWallElement(const ElementObject& el) const;
};

}  // namespace sorvane
