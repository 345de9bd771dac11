// The editor's frame: presses, the floating buttons and the selection.

#include "world/editor/EditElementManager.h"

#include "core/CategoryNames.h"
#include "core/GlobalVariables.h"
#include "core/Input.h"
#include "core/SC.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Pointer.h"
#include "interface/camera/CameraManager.h"
#include "interface/lists/ScrollManger.h"
#include "interface/menus/MenuManager.h"
#include "services/SoundManager.h"
#include "simulation/ShopTaps.h"
#include "simulation/racks/RackManager.h"
#include "simulation/tutorial/TutorialManager.h"
#include "world/HouseManager.h"
#include "world/MaterialManager.h"
#include "world/building/House.h"

namespace sorvane {
namespace {

using GlobalVariables::house;

constexpr float glideRate = 10;
// Each step covers a fraction of the remaining way, so the buttons would never quite arrive;
// within this distance they rest.
constexpr float glideTolerance = 0.1F;

bool ButtonsOpen() { return SC::menuManager->editElementBtns->Get<Animator>()->GetBool("Open"); }

// Null when the element has no such sign or the sign has no animator, so callers check it.
Ref<Animator> SignOf(const ElementObject& element, std::string_view name) {
  const Ref<Node> sign = element.refToModel->Find(name);
  return sign ? sign->Get<Animator>() : nullptr;
}

void ShowTakings(const ElementObject& cashRegister, bool show) {
  const Ref<Animator> money = SignOf(cashRegister, "Money");
  if (!money || cashRegister.amountOfCash <= 0) return;
  money->SetBool("Show", show);
  if (!show) money->SetTrigger("Hide");
}

void ShowStock(const ElementObject& rack, bool show) {
  const bool stocked = rack.refToRackManager->countOfClothes > 0;
  if (const auto panel = SignOf(rack, "PanelHolder")) panel->SetTrigger(show && !stocked ? "Empty" : "Show");
  if (const auto sellAll = SignOf(rack, "SellClothes"); sellAll && stocked) sellAll->SetBool("Show", show);
}

}  // namespace

void EditElementManager::OnStart() { editElementButtons = Scene::Find("EditElementButtons"); }

// The order matters. FindElementOnFloor comes before MoveToFloorCell and sets findingHouseElement,
// so the release that picks up an element does not also move it. PressButton raises clickedOnGUI,
// which then shuts out both until EndPress clears it.
void EditElementManager::OnFrame() {
  if (!GlobalVariables::clickedOnGUI) {
    if (SC::cameraManager->lookFromTop) FindElementOnFloor();
    if (SC::houseManager->editElement && !findingHouseElement) MoveToFloorCell();
  }
  GlideButtons();
  if (Input::GetMouseButtonDown(0) && ButtonsOpen()) PressButton();
  if (Input::GetMouseButton(0) && movePressed) MoveBtnPressing();
}

void EditElementManager::OnLateFrame() {
  // Late, so that everyone who looks for taps has seen whose press this was.
  if (Input::GetMouseButtonUp(0)) EndPress();
}

void EditElementManager::GlideButtons() {
  // Only the height is renewed each frame, to follow the current floor: a floor at 30 and a button
  // height of 25 give 55.
  editElementPosition.y = heightOfEditButtons + house->OnCurrentFloor({}).y;
  const Vec3 present = editElementButtons->Position();
  if (distance(present, editElementPosition) <= glideTolerance) return;
  // A frame time of 0.02 gives a factor of 0.2, so a gap of 10 shrinks to 8 in one frame.
  editElementButtons->SetPosition(Lerp(present, editElementPosition, Time::frame * glideRate));
}

void EditElementManager::PressButton() {
  const auto hit = SC::cameraManager->PointAt(GlobalVariables::layerEditElementsBtns);
  const Ref<Node> onTop = UiEvents::NodeAt(Input::mousePosition);
  // A press counts only when the ray meets the button layer and no foreign interface node lies on
  // top.
  if (!hit || (onTop && !onTop->IsInside(*editElementButtons))) return;
  // Set before the name is read, so that a press on this layer with an unknown name is still kept
  // from the floor.
  GlobalVariables::clickedOnGUI = true;
  const std::string& name = hit->node->name;
  movePressed = name == "Move";
  if (movePressed) {
    // DragStep measures the drag from here.
    lastMousePosition = Input::mousePosition;
  } else if (name == "Ok") {
    OkBtnPressed();
  } else if (name == "Rotate") {
    RotateBtnPressed();
  } else if (name == "Remove") {
    RemoveBtnPressed();
  } else if (name == "ColorAll") {
    ColorizeAllFloorCells();
  } else {
    return;
  }
  SoundManager::Click();
}

void EditElementManager::EndPress() {
  if (movePressed && house->currentSelectedElement) {
    // The camera held still during the drag and catches up now.
    SC::cameraManager->SetPositionToFocus(house->currentSelectedElement->CalculateCenterOfModel());
  }
  findingHouseElement = false;
  movePressed = false;
  moveing = false;
  SC::cameraManager->moveCamera = true;
  GlobalVariables::clickedOnGUI = false;
}

// Works only if it is called in the frame of the press as well as in that of the release, for it
// stores the start point itself. From (100, 100) to (103, 104) the drift is 5, which is a tap when
// maxDrift is greater than 5.
bool EditElementManager::Tapped(float maxDrift) {
  const Vec2 pointer = Input::mousePosition;
  if (Input::GetMouseButtonDown(0)) lastMousePosition = pointer;
  return Input::GetMouseButtonUp(0) && distance(pointer, lastMousePosition) < maxDrift;
}

void EditElementManager::FindElementOnFloor() {
  const ElementPtr& selected = house->currentSelectedElement;
  // Tapped stands first so that it notes the press even while painting.
  if (!Tapped(ShopTaps::tapPixels) || SC::houseManager->editMaterial) return;
  // Picking something up leads to the list of its kind, from which the tutorial has no way back to the racks.
  if (!SC::tutorialManager->IsFinished()) return;
  // An unpaid or misplaced element stays selected: a tap on another one cannot replace it.
  if (selected && (!selected->purchased || !selected->correctPostionOrRotation)) return;

  // By the rule that decides every tap on the shop, so that what is taken up is what the player sees there. People
  // are looked through, and a box is no piece to take up.
  const auto hit = ShopTaps::TappedThing(GlobalVariables::layerHuman, ShopTaps::Asking::toEdit);
  if (!hit || MaskOf(hit->node->Layer()) == GlobalVariables::layerBox) return;
  const ElementPtr tapped = ShopTaps::FurnitureOf(*hit);
  if (tapped && tapped->finishCreation && tapped->category != CategoryNames::staticElements) FindElementObject(tapped);
}

ElementPtr EditElementManager::ReturnClickedElementObj(const Ref<Node>& clickedOn) {
  const ElementPtr copy = ElementObject::ReturnElement(clickedOn);
  return copy ? house->ReturnCurrentFloor()->RecordOf(*copy) : nullptr;
}

void EditElementManager::FindElementObject(const ElementPtr& tmpElement) {
  Log::Info("FindElementObject");
  const ElementPtr element = house->ReturnCurrentFloor()->RecordOf(*tmpElement);
  // Without a record on this floor the old selection stays as it was.
  if (!element) return;
  // Must come before the new selection is set, because it settles or removes whatever is selected
  // at the time.
  DropSelection();
  findingHouseElement = true;
  house->currentSelectedElement = element;
  element->ShowMarker(true);
  SC::materialManager->ClickedOnElement(element->refToModel);
  LookAt(*element);
  SC::cameraManager->moveCamera = true;

  MenuManager& menus = *SC::menuManager;
  menus.ShowEditElementColorAllBtn(false);
  menus.ShowEditElementBtns(true);
  menus.ShowEditElementRotateBtn(CanTurn(*element));
  SC::houseManager->editElement = true;
  DisableDeleteBtn(*element, false);

  SC::scrollManger->DontShowButtons();
  SC::scrollManger->SetCurrentSelectedCategory(element->category);
  SC::scrollManger->RefreshElementScroll();
  menus.OpenElementCategoryScroll(false);
  menus.OpenElementScroll(false);
  menus.ShowAllButtonsInIngameMenu(false);
  SC::houseManager->ShowGrid(true);
}

void EditElementManager::LookAt(const ElementObject& element) {
  house->FocusCurrentSelectedElementOnGrid(element.refToModel);
  LookAt(element.CalculateCenterOfModel());
}

void EditElementManager::LookAt(const Vec3& point) {
  // The buttons only get a target here, which GlideButtons approaches frame by frame.
  editElementPosition = point;
  SC::cameraManager->SetPositionToFocus(point);
}

void EditElementManager::SetEditElementHeightPosition(float y) {
  heightOfEditButtons = y;
  // Moves the buttons at once, without the glide.
  editElementButtons->SetPosition(house->OnCurrentFloor(editElementButtons->Position()) + worldUp * y);
}

void EditElementManager::SetScaleForEditButtons(const Vec3& scale) const { editElementButtons->SetLocalScale(scale); }

void EditElementManager::EnablePiggyBanksAndRackPanels(bool enable) const {
  for (const ElementPtr& element : house->ReturnCurrentFloor()->listOfElements) {
    // Elements still under construction are passed over.
    if (!element->finishCreation) continue;
    if (element->cashRegister) ShowTakings(*element, enable);
    if (element->rackForDresses) ShowStock(*element, enable);
  }
}

}  // namespace sorvane
