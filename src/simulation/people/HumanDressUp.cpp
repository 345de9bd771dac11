#include "core/GlobalVariables.h"
#include "core/Input.h"
#include "core/Lists.h"
#include "core/SC.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "interface/camera/CameraManager.h"
#include "interface/lists/ScrollManger.h"
#include "interface/menus/MenuManager.h"
#include "simulation/ShopTaps.h"
#include "simulation/people/HumanManager.h"
#include "simulation/tutorial/TutorialManager.h"
#include "world/HouseManager.h"
#include "world/building/House.h"
#include "world/building/Wall.h"

namespace sorvane {
namespace {

constexpr float turnPerPixel = 0.5F;
constexpr float leastTurn = 0.05F;

/// What is left of the turn after each frame, so that she coasts on after a drag.
constexpr float coasting = 0.9F;

void CopyLook(const Ref<Node>& part, const Ref<Node>& copy) {
  copy->Get<Renderer>()->materials = part->Get<Renderer>()->materials;
  copy->SetActive(part->ActiveSelf());
}

}  // namespace

DressPartNodes HumanManager::Figure::DressParts() const {
  return {{PartKind::top, dressTopHolder},
          {PartKind::bottom, dressBottomHolder},
          {PartKind::belt, dressBeltHolder},
          {PartKind::leftSleeve, dressLSleeveHolder},
          {PartKind::rightSleeve, dressRSleeveHolder},
          {PartKind::rightHand, rightHand},
          {PartKind::leftHand, leftHand}};
}

void HumanManager::ClickedOnEditHumanBtn() {
  MenuManager& menus = *SC::menuManager;
  if (!lerpToHuman) {
    if (SC::tutorialManager->IsAt(TutorialState::DesignCloth)) SC::tutorialManager->designClothesMenu->SetIsOpen(false);
    menus.ShowMenuOnTop(menus.changeClothes);
    menus.ShowAllButtonsInIngameMenu(false);
    return;
  }

  if (learping) return;
  Log::Info("ClickedOnEditHumanBtn");
  editHuman = !editHuman;
  ShowBtn(!editHuman);
  if (!settingOrder) moveCustomerToObj = false;
  menus.OpenOrdersCategoryScroll(editHuman);
  SC::cameraManager->LerpPosRotZoomToHuman(true);
  menus.ShowAllButtonsInIngameMenu(!editHuman);
}

void HumanManager::LookAtHumanForEdit(bool look) {
  editHuman = look;
  SC::cameraManager->mainCamera->SetEnabled(!look);
  SC::cameraManager->cameraEditHuman->SetEnabled(look);
  if (look) SC::scrollManger->RefreshStoreClothesChangeClothes();
}

void HumanManager::TurnByDrag() {
  if (Input::GetMouseButtonDown(0)) lastMousePosition = ShopTaps::Pointer();
  if (Input::GetMouseButton(0)) {
    const float dragged = std::exchange(lastMousePosition, ShopTaps::Pointer()).x - ShopTaps::Pointer().x;
    deltaRotate =
        GlobalVariables::clickedOnGUI ? 0 : dragged * GlobalVariables::multiplierForScrennSpace * turnPerPixel;
  }
  if (std::abs(deltaRotate) > leastTurn) rotationHolderForHuman->Rotate({0, deltaRotate, 0});
  deltaRotate *= coasting;
}

void HumanManager::TryClothes(const ClothesOrderPtr& order) {
  if (!originalSkin) InitializeSkin();

  currentClothes = order;
  std::erase_if(listOfUsedClothes, [&](const ClothesOrderPtr& worn) { return worn->category == order->category; });
  listOfUsedClothes.push_back(order);

  SC::houseManager->SetClothOrderToParts(figure.DressParts(), *order);
  Skin::PutOnBottom(figure.dressBottomHolder, originalSkin);
  CopyToClone();
}

void HumanManager::InitializeSkin() {
  originalSkin = Skin::Make(skinColor);
  Skin::PutOn(figure.DressParts(), originalSkin);
  figure.face->Get<Renderer>()->OwnMaterial()->SetColor("_Color", skinColor);
  Skin::PutOnShoes(figure.shoes, originalSkin, shoeColor);
  Skin::PutOnShoes(figureClone.shoes, originalSkin, shoeColor);
}

void HumanManager::CopyToClone() const {
  const DressPartNodes copies = figureClone.DressParts();
  for (const auto& [kind, part] : figure.DressParts()) {
    CopyLook(part, copies.At(kind));
    // The copy is seen large, so it keeps its own finer hands and face.
    if (!PartKind::IsHand(kind)) copies.At(kind)->Get<Renderer>()->mesh = part->Get<Renderer>()->mesh;
  }
  CopyLook(figure.face, figureClone.face);
}

void HumanManager::HideWallsThatCoverHuman() {
  SC::houseManager->ShowHideOuterWalls();

  const Camera& camera = *SC::cameraManager->mainCamera;
  const Ray ray = camera.ScreenPointToRay(camera.WorldToScreen(GetHumanPosition()));
  const std::optional<RayHit> hit = Physics::Raycast(ray, GlobalVariables::layerWall);
  if (!hit) return;

  const WallPtr wall = FirstWhere(GlobalVariables::house->ReturnCurrentFloor()->listOfOuterWalls,
                                  [&](const WallPtr& outer) { return hit->node->IsInside(*outer->refToModel); });
  if (!wall) return;
  wallsThatCoverHuman.Add(wall->id, wall);
  wall->ShowHideWall(false);
}

}  // namespace sorvane
