/*
 * Builds a node's WallCell once and returns it afterwards, setting isPole before the
 * initialization that branches on it.
 */
#include "world/building/WallCellInspector.h"

#include "world/building/WallCell.h"

namespace sorvane {

const WallCellPtr& WallCellInspector::Build() {
  if (cell) return cell;
  cell = std::make_shared<WallCell>();
  cell->isPole = isPole;
  cell->InitializeElement(node);
  currentDirrection = cell->direction;
  return cell;
}

}  // namespace sorvane
