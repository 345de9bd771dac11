#pragma once

#include "world/building/FloorCell.h"
#include "world/building/Wall.h"

namespace sorvane {

/// A part of a storey. "Room_1" is the shop itself; each of the others is merged into it when it is bought.
class Room final : public ElementObject {
 public:
  static constexpr int noMaterial = -1;

  bool unlocked = false;
  Ref<Node> refToFloorOfRoom;
  std::vector<FloorCellPtr> listOfFloorCellsForRoom;
  std::vector<WallPtr> listOuterWalls;

  MaterialPtr innerMaterial;
  MaterialPtr refToMaterialForFloor;

  // Ids of the catalogue's paints.
  int startFloorMat = noMaterial;
  int previousFloorMat = noMaterial;
  int startFloorMatRotation = 0;
  int currentWallMat = noMaterial;
  int previousWallMat = noMaterial;

  /// The signs that the player taps to buy it.
  Ref<Node> infoPanel_1;
  Ref<Node> infoPanel_2;

  void SetInfoToPannel(const Ref<Node>& root);
  void ShowUpgradeRoomPanels(bool show) const;

  /// Merges it into the main room and offers the next one. Paying is up to the caller.
  void Unlock();

  // Paint.

  void SetDefaultMatId(int matId) const;
  void SetMaterialOnFloorCell(int idOfCell, int idOfMaterial) const;
  void SetStartFloorMaterial(int mat);
  void SetWallMaterial(int mat);
  /// Every tile takes this paint and pattern angle, which become the room's own.
  void PaintWholeFloor(int idOfMaterial, int angle);

  MaterialPtr GetSameMaterialFromCell(const FloorCell& cell) const;
  void SetWallMaterialSameAsMainRoom(const MaterialPtr& material) const;
  static void SetMaterialToWall(const WallCell& cell, const MaterialPtr& material);
  static void SetPolesMaterialSameAsMainRoom(const MaterialPtr& material, const std::vector<WallCellPtr>& poles);

  // Searches; a tile that is not found is null.

  FloorCellPtr ReturnFlootCell(int idOfCell) const;
  FloorCellPtr ReturnFloorCell(const Ref<Node>& model) const;
  /// Only a point at height 0 finds one.
  FloorCellPtr ReturnFloorCell(const Vec3& point) const;
  /// To the camera's holder.
  FloorCellPtr ReturnNearestFloorCell() const;
  Vec3 ReturnNearestFloorCell(const Vec3& point) const;
  Vec3 ReturnNearestStickyWallCell(const Vec3& point) const;

 private:
  void GiveOwnFloor(FloorCell& tile) const;
  void HandWallsTo(Room& main);
  void HandTilesTo(Room& main);
  FloorCellPtr TileNearestTo(const Vec3& point) const;
};

}  // namespace sorvane
