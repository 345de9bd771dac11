/*
 * Paints a room's floor and walls and finds its tiles and wall cells by id, node or position. The
 * floor has one shared material that tiles use until one is painted or turned on its own, and
 * PaintWholeFloor brings them back to it. Paint ids are kept beside the materials, together with
 * the previous ones. The searches scan the room's own lists, which Unlock empties into the main
 * room, so after a merge the main room is the one to ask.
 */
#include "world/building/Room.h"

#include "core/GlobalVariables.h"
#include "core/Lists.h"
#include "core/SC.h"
#include "engine/base/Strings.h"
#include "engine/render/Renderer.h"
#include "interface/camera/CameraManager.h"
#include "world/MaterialManager.h"

namespace sorvane {
namespace {

bool IsInnerPaint(const MaterialPtr& material) { return material && Contains(material->name, "Inner"); }

}  // namespace

void Room::SetInfoToPannel(const Ref<Node>& root) {
  infoPanel_1 = root->Find("UnlockRoom_1");
  infoPanel_2 = root->Find("UnlockRoom_2");
}

void Room::ShowUpgradeRoomPanels(bool show) const {
  for (const Ref<Node>& panel : {infoPanel_1, infoPanel_2}) {
    if (panel) panel->SetActive(show);
  }
}

void Room::SetDefaultMatId(int matId) const {
  for (const FloorCellPtr& tile : listOfFloorCellsForRoom) tile->currentMatID = matId;
}

void Room::SetMaterialOnFloorCell(int idOfCell, int idOfMaterial) const {
  const FloorCellPtr tile = ReturnFlootCell(idOfCell);
  if (!tile) return;
  // The old id and material are saved before TakeOwnPaint replaces currentMaterial. A tile with
  // paint 5 that is given 8 ends with prevMatID 5 and currentMatID 8.
  tile->prevMatID = std::exchange(tile->currentMatID, idOfMaterial);
  tile->prevMaterial = tile->currentMaterial;
  MaterialManager::SetHouseMaterial(tile->TakeOwnPaint(), GlobalVariables::dicOfFloorMaterials.Get(idOfMaterial));
}

void Room::SetStartFloorMaterial(int mat) {
  // Going from noMaterial to 4 leaves the previous paint unset; a 7 after that makes it 4.
  if (startFloorMat != noMaterial) previousFloorMat = startFloorMat;
  startFloorMat = mat;
}

void Room::SetWallMaterial(int mat) {
  if (currentWallMat != noMaterial) previousWallMat = currentWallMat;
  currentWallMat = mat;
}

void Room::PaintWholeFloor(int idOfMaterial, int angle) {
  SetStartFloorMaterial(idOfMaterial);
  startFloorMatRotation = angle;
  if (!refToMaterialForFloor) return;
  MaterialManager::SetHouseMaterial(refToMaterialForFloor, GlobalVariables::dicOfFloorMaterials.Get(idOfMaterial));
  // The shared material gets its angle before the tiles do. SetCellRotation then finds the angle
  // already right and makes no copy, so the tiles stay on one material.
  refToMaterialForFloor->SetFloat("_Angle", Radians(static_cast<float>(angle)));
  for (const FloorCellPtr& tile : listOfFloorCellsForRoom) GiveOwnFloor(*tile);
}

void Room::GiveOwnFloor(FloorCell& tile) const {
  tile.currentMatID = startFloorMat;
  tile.prevMatID = startFloorMat;
  tile.ShowPaint(refToMaterialForFloor);
  tile.SetCellRotation(startFloorMatRotation);
}

MaterialPtr Room::GetSameMaterialFromCell(const FloorCell& cell) const {
  const FloorCellPtr twin = FirstWhere(listOfFloorCellsForRoom, [&](const FloorCellPtr& tile) {
    return tile->id != cell.id && tile->currentMatID == cell.currentMatID;
  });
  return twin ? twin->currentMaterial : nullptr;
}

void Room::SetWallMaterialSameAsMainRoom(const MaterialPtr& material) const {
  for (const WallPtr& wall : listOuterWalls) {
    for (const WallCellPtr& cell : wall->listOfWallCells) SetMaterialToWall(*cell, material);
  }
}

// Replaces the last inner slot of a part: with slots Outer, InnerA and InnerB, the third changes.
// The new material's name must contain "Inner" too, or a later call will not recognise the slot.
void Room::SetMaterialToWall(const WallCell& cell, const MaterialPtr& material) {
  for (const Ref<Node>& part : {cell.refToModel->Child(0), cell.refToModel->Child(1)}) {
    const auto renderer = part ? part->Get<Renderer>() : nullptr;
    if (!renderer) continue;
    const auto slot = std::find_if(renderer->materials.rbegin(), renderer->materials.rend(), IsInnerPaint);
    if (slot != renderer->materials.rend()) *slot = material;
  }
}

void Room::SetPolesMaterialSameAsMainRoom(const MaterialPtr& material, const std::vector<WallCellPtr>& poles) {
  for (const WallCellPtr& pole : poles) {
    for (const Ref<Node>& part : pole->refToModel->Children()) {
      const auto renderer = part->Get<Renderer>();
      if (!renderer) continue;
      const std::vector<MaterialPtr>& own = renderer->OwnMaterials();
      for (std::size_t slot = 1; slot < own.size(); ++slot) {
        // Walls point at the given material, but a pole copies its properties, so a later change
        // to that material does not reach the pole. Slot 0 is left alone.
        if (IsInnerPaint(own[slot])) own[slot]->CopyPropertiesFrom(*material);
      }
    }
  }
}

FloorCellPtr Room::ReturnFlootCell(int idOfCell) const {
  return LastWhere(listOfFloorCellsForRoom, [&](const FloorCellPtr& tile) { return tile->id == idOfCell; });
}

FloorCellPtr Room::ReturnFloorCell(const Ref<Node>& model) const {
  return LastWhere(listOfFloorCellsForRoom, [&](const FloorCellPtr& tile) { return tile->refToModel == model; });
}

FloorCellPtr Room::ReturnFloorCell(const Vec3& point) const {
  // The tile's height is dropped but the point's is not, so a caller on an upper storey has to
  // flatten the point first.
  return LastWhere(listOfFloorCellsForRoom,
                   [&](const FloorCellPtr& tile) { return SamePoint(Flattened(tile->refToModel->Position()), point); });
}

FloorCellPtr Room::TileNearestTo(const Vec3& point) const {
  const auto nearest = std::ranges::min_element(listOfFloorCellsForRoom, {}, [&](const FloorCellPtr& tile) {
    return distance(tile->refToModel->Position(), point);
  });
  // In a room without tiles min_element returns the end, which must not be dereferenced.
  return nearest == listOfFloorCellsForRoom.end() ? nullptr : *nearest;
}

FloorCellPtr Room::ReturnNearestFloorCell() const { return TileNearestTo(SC::cameraManager->cameraHolder->Position()); }

Vec3 Room::ReturnNearestFloorCell(const Vec3& point) const {
  const FloorCellPtr tile = TileNearestTo(point);
  return tile ? tile->refToModel->Position() : point;
}

Vec3 Room::ReturnNearestStickyWallCell(const Vec3& point) const {
  std::vector<WallCellPtr> cells;
  for (const WallPtr& wall : listOuterWalls) std::ranges::copy(wall->listOfWallCells, std::back_inserter(cells));
  const WallCellPtr nearest = WallCell::NearestTo(point, cells);
  return nearest ? nearest->stickySpaces.front() : point;
}

}  // namespace sorvane
