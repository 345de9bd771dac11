/*
 * Assembles a Wall from the cell records of its child nodes, adds the optional poles, and keeps
 * the result for later calls.
 */
#include "world/building/WallInspector.h"

#include "world/building/Wall.h"

namespace sorvane {

const WallPtr& WallInspector::Build() {
  if (wall) return wall;
  wall = std::make_shared<Wall>();
  for (const Ref<Node>& child : node->Children()) {
    const auto inspector = child->Get<WallCellInspector>();
    if (!inspector) continue;
    inspector->Build()->refToParentWall = wall;
    wall->AddWallCell(inspector->cell);
    inspector->Destroy();
  }
  // At least one child must carry an inspector, for at(0) throws on an empty list.
  wall->direction = wall->listOfWallCells.at(0)->direction;
  if (startPole) wall->AddStartPole(startPole->Build());
  if (endPole) wall->AddEndPole(endPole->Build());
  wall->refToModel = node;
  wall->wallForDisable = wallForDisable;
  return wall;
}

}  // namespace sorvane
