/*
 * Builds and loads the shop at scene start, then switches what is visible of it: outer walls,
 * storeys, roof and grid. The view methods work on the shared `house`, so they need `OnStart` to
 * have created it. The wall methods do nothing in the roof view.
 */
#include "world/HouseManager.h"

#include "core/GlobalVariables.h"
#include "core/Parser.h"
#include "core/SC.h"
#include "core/SaveManager.h"
#include "core/SceneNames.h"
#include "engine/scene/Scene.h"
#include "interface/camera/CameraManager.h"
#include "interface/lists/ScrollManger.h"
#include "interface/menus/MenuManager.h"
#include "simulation/storage/StorageManager.h"
#include "world/building/House.h"

namespace sorvane {

using GlobalVariables::house;

// The mesh tables are filled before the early return, so the catalogue editor gets them too,
// though it has no house. After that the order counts: the house must exist before the parser
// runs, and the lists, walls and sales are handled only once loading is marked as done.
void HouseManager::OnStart() {
  if (dressBackedPrefab) GetDressBackedMashes(dressBackedPrefab);
  if (dressPrefab) GetDressMashes(dressPrefab);
  if (dressPrefabBottomPrefab) GetDressBackedMashesBottom(dressPrefabBottomPrefab);
  if (Scene::ActiveName() == SceneNames::catalogueEditor) return;

  house = std::make_shared<House>();
  house->Initialize();
  Parser::ParseXMLSSorvane();
  SC::saveManager->loaded = true;

  SC::scrollManger->RefreshOrdersCategoryScroll();
  SC::scrollManger->RefreshOrdersCategoryScrollChangeClothes();
  ShowHideOuterWalls();
  SC::menuManager->ShowEditElementBtns(false);
  SC::storageManager->SellClothes();
}

void HouseManager::EditElement(bool edit) {
  editElement = edit;
  // Cleared whichever way `edit` goes, so starting to place an element ends painting, and
  // `EditElement(false)` ends both modes.
  editMaterial = false;
}

void HouseManager::ShowHideOuterWalls() const {
  if (house->InRoofView()) return;
  const Vec3 view = SC::cameraManager->mainCamera->node->Forward();
  for (const WallPtr& wall : house->ReturnCurrentFloor()->listOfOuterWalls) wall->ShowHideWall(wall->StandsFor(view));
  // Comes after the loop, when each wall has been cut or left standing for this view.
  house->ReturnCurrentFloor()->RaisePolesOfStandingWalls();
}

void HouseManager::DisableOuterWalls(bool disable) const {
  if (house->InRoofView()) return;
  for (const WallPtr& wall : house->mainRoom->listOuterWalls) wall->ShowHideWithPoles(disable);
}

void HouseManager::ShowAllOuterWalls(bool show) const {
  if (house->InRoofView()) return;
  for (const WallPtr& wall : house->ReturnCurrentFloor()->listOfOuterWalls) wall->ShowHideWithPoles(show);
}

void HouseManager::ShowUpperFloor(bool upper) const {
  // A step down from 0, or up from `numOfFloors`, leaves the number as it is.
  house->currentFloor = std::clamp(house->currentFloor + (upper ? 1 : -1), 0, house->numOfFloors);
  SC::menuManager->ShowUpperFloor(upper);
  SC::cameraManager->LookRoof(upper);

  for (const FloorPtr& storey : house->listOfFloors) {
    // Storeys below the current one stay visible; those above are hidden so that they don't cover
    // it.
    storey->Show(storey->currentLevel <= house->currentFloor);
    storey->planeForMoveing->SetActive(storey == house->ReturnCurrentFloor());
  }
  house->roof->SetActive(house->InRoofView());

  SC::cameraManager->RotateEdit();
  SC::cameraManager->SetHeightOfCameraHolderForFloor();
}

void HouseManager::ShowGrid(bool show) const { house->ReturnCurrentFloor()->grid->SetActive(show); }

}  // namespace sorvane
