/*
 * Gathers the building from the scene into storey records and answers for the current one.
 * Initialize resets the tile counter, has GetFloors build the active storeys in scene order, and
 * indexes them by id. After that, ReturnCurrentFloor turns currentFloor into the storey that is
 * shown, whose grid is lit and under which new models are placed. InstantiateElement and
 * InstantiateWallElement return copies that the caller still has to insert into a storey.
 */
#include "world/building/House.h"

#include "core/GlobalVariables.h"
#include "core/Parser.h"
#include "core/SC.h"
#include "engine/scene/Scene.h"
#include "simulation/customers/QueueManager.h"
#include "simulation/racks/RackManager.h"
#include "world/Grid.h"
#include "world/MaterialManager.h"
#include "world/building/RoomInspector.h"

namespace sorvane {
namespace {

FloorPtr GatherStorey(const Ref<Node>& root) {
  auto storey = std::make_shared<Floor>();
  storey->refToModel = root;
  for (const Ref<Node>& pole : root->Find("Poles")->Children()) {
    storey->InsertPole(pole->Get<WallCellInspector>()->Build());
  }
  for (const Ref<Node>& wall : root->Find("Walls")->Children()) {
    const auto inspector = wall->Get<WallInspector>();
    storey->InsertOuterWall(inspector->Build());
    inspector->Destroy();
  }
  // The order of the nodes under "Rooms" matters twice: it sets the tile numbers, and Room::Unlock
  // offers the rooms by their place in this list.
  for (const Ref<Node>& room : root->Find("Rooms")->Children()) storey->InsertRoom(room->Get<RoomInspector>()->Build());
  storey->SetGrid(root->Find("Grid"));
  storey->ResetGrid();
  storey->SetPlaneForMoveing(root->Find("PlaneForMoveing"));
  return storey;
}

/// A copy of a catalogue element, with a model and materials of its own under `parent`.
ElementPtr CopyWithModel(const ElementObject& el, const Ref<Node>& parent) {
  // The name is worked out before the clone joins the parent, so the clone's own inherited name
  // plays no part in it.
  const std::string name = Parser::ReturnMaxName(*parent, el.refToModel->name);
  const ElementPtr copy = el.Copy();
  copy->refToModel = el.refToModel->Clone(parent);
  copy->refToModel->name = name;
  copy->refToModel->SetLocalScale(Vec3{1});
  copy->InstantiateMaterials();
  copy->SetMaterial();
  copy->CollectMarks();
  copy->ShowMarker(true);
  copy->SetCorrectPosition({});
  return copy;
}

}  // namespace

void House::Initialize() {
  // Saves know tiles by number, so the numbers must not depend on what was loaded before.
  GlobalVariables::idOfFloorCellsTmp = 0;
  listOfFloors = GetFloors();
  for (const FloorPtr& storey : listOfFloors) dicOfFloors.Add(storey->id, storey);
  currentFloor = 0;
}

std::vector<FloorPtr> House::GetFloors() {
  const Ref<Node> root = Scene::Find("3DScene/House");
  std::vector<FloorPtr> storeys;
  for (const Ref<Node>& child : root->Find("Floors")->Children()) {
    if (!child->ActiveSelf()) continue;
    storeys.push_back(GatherStorey(child));
    // Levels count the active storeys alone: with the second of three nodes inactive, the first
    // and third become levels 0 and 1.
    storeys.back()->currentLevel = numOfFloors++;
  }
  roof = root->Find("Roof");
  return storeys;
}

const FloorPtr& House::ReturnCurrentFloor() const {
  // With two storeys, currentFloor 2 is the roof view and yields index 1. The list must not be
  // empty, as back() would then be undefined.
  return InRoofView() ? listOfFloors.back() : listOfFloors[currentFloor];
}

Vec3 House::OnCurrentFloor(const Vec3& point) const {
  return {point.x, static_cast<float>(ReturnCurrentFloor()->currentLevel) * Grid::storeyHeight, point.z};
}

LayerMask House::CurrentGridLayer() const {
  return GlobalVariables::listOfGridLayers.at(ReturnCurrentFloor()->currentLevel);
}

void House::ShowCurrentFloor() const {
  roof->SetActive(false);
  // Hiding the current storey first would only switch all of its furniture off and on again.
  for (const FloorPtr& storey : listOfFloors) storey->Show(storey == ReturnCurrentFloor());
}

void House::FocusCurrentCellOnGrid(int xPosition, int yPosition) const {
  SC::materialManager->SetGridPositionToFocus(ReturnCurrentFloor()->GridMaterial(), xPosition, yPosition);
}

// Columns and rows count down from the grid's tile number as the coordinates grow. With 20 tiles
// and a cell size of 2, x = 7.5 is cut to 7, 7 / -2 gives -3 and the column is 17; z = 4 gives row
// 20 - 2 + 1 = 19. A cell size below 1 would divide by zero.
void House::FocusCurrentSelectedElementOnGrid(const Ref<Node>& objToFocus) const {
  const auto tiles = static_cast<int>(ReturnCurrentFloor()->GridMaterial()->GetFloat("_Tile"));
  const auto cellsBack = [](float coordinate) {
    return static_cast<int>(coordinate) / -static_cast<int>(Grid::cellSize);
  };
  const Vec3 position = objToFocus->Position();
  FocusCurrentCellOnGrid(tiles + cellsBack(position.x), tiles + cellsBack(position.z) + 1);
}

std::vector<WallCellPtr> House::GetOuterWallCells() const {
  std::vector<WallCellPtr> cells;
  for (const WallPtr& wall : ReturnCurrentFloor()->listOfOuterWalls) {
    if (wall->IsPresent()) std::ranges::copy(wall->listOfWallCells, std::back_inserter(cells));
  }
  return cells;
}

void House::DisableWallsWhereIsWallElements() const {
  for (const WallCellPtr& cell : GetOuterWallCells()) {
    for (const ElementPtr& element : ReturnCurrentFloor()->listOfWallElements) {
      // The call passes true and nothing here passes false, so a cell is not released by this
      // method once its element is gone.
      if (SamePoint(cell->stickySpaces.front(), element->correctPosition)) cell->DisableEnableWallCell(true);
    }
  }
}

ElementPtr House::InstantiateElement(const ElementObject& el) const {
  const ElementPtr copy = CopyWithModel(el, ReturnCurrentFloor()->refToModel->Find("CreatedElements"));
  const Ref<Node>& model = copy->refToModel;
  copy->refToRackManager = model->Get<RackManager>();
  if (copy->elementForCustomer) copy->panelForRack = model->Find("PanelHolder");
  copy->refToQueueManager = model->Get<QueueManager>();
  if (copy->HasQueue() && copy->refToQueueManager) copy->refToQueueManager->Initialize();
  copy->UpdateInspector();
  return copy;
}

ElementPtr House::InstantiateWallElement(const ElementObject& el) const {
  const ElementPtr copy = CopyWithModel(el, ReturnCurrentFloor()->refToModel->Find("CreatedWallElements"));
  copy->UpdateInspector();
  return copy;
}

}  // namespace sorvane
