#include "simulation/storage/StorageManager.h"

#include "core/GlobalVariables.h"
#include "core/Input.h"
#include "core/Lists.h"
#include "core/SC.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "interface/menus/MenuManager.h"
#include "simulation/ShopTaps.h"
#include "simulation/people/HumanManager.h"
#include "simulation/people/HumanMoveManager.h"
#include "simulation/racks/RackManager.h"
#include "simulation/storage/BoxManager.h"
#include "simulation/tutorial/TutorialManager.h"
#include "world/building/Floor.h"
#include "world/building/House.h"

namespace sorvane {
namespace {

void MakeBoxPlace(const Ref<Node>& box) {
  box->SetActive(false);
  const Ref<Node> mesh = box->Child(0);
  const Ref<Renderer> renderer = mesh->Get<Renderer>();
  mesh->SetLayer(Layers::box);
  mesh->Add<BoxCollider>(renderer && renderer->mesh ? renderer->mesh->GetBounds() : Bounds{Vec3{-1}, Vec3{1}});
  box->Add<BoxManager>();
}

bool Takes(const ElementPtr& rack, const ClothesOrder& order) {
  return rack && rack->refToRackManager && rack->refToRackManager->Accepts(order);
}

}  // namespace

void StorageManager::OnFrame() {
  UpdateAutoCollect();
  orderIndicator->SetBool("Start", !listOfOrderedClothesInStorage.empty());

  if (ShopTaps::Allowed() && ShopTaps::Tapped(lastMousePosition)) {
    TapBoxOrRegister();
    if (clothesOrderForSettingOnRack) TapRack();
  }
  if (!GlobalVariables::clickedOnGUI && Input::GetMouseButtonDown(0)) lastMousePosition = ShopTaps::Pointer();
}

/// Only when the box or the register is what was tapped: not when the shop girl's button or furniture stands before
/// it. People answer no tap, so a customer who stands in the way of the coins does not keep them from the player.
void StorageManager::TapBoxOrRegister() {
  const std::optional<RayHit> hit = ShopTaps::TappedThing(GlobalVariables::layerHuman);
  const LayerMask layer = hit ? MaskOf(hit->node->Layer()) : 0;
  if (layer == GlobalVariables::layerBox) {
    if (const Ref<BoxManager> box = hit->node->GetInParents<BoxManager>()) box->ClickedOnBox();
  } else if (layer == GlobalVariables::layerCash) {
    CollctMoneyFromCashRegister(ElementObject::ReturnElement(hit->node));
  }
}

/// Whatever it hits, one tap ends the choice of a rack. Furniture in front of a rack does not shield it.
void StorageManager::TapRack() {
  ElementPtr chosen;
  for (const RayHit& hit : ShopTaps::AllHits(GlobalVariables::layerElement)) {
    chosen = FindElementObj(hit.node);
    if (Takes(chosen, *clothesOrderForSettingOnRack)) break;
  }
  ChooseRack(chosen);
}

void StorageManager::ChooseRack(const ElementPtr& rack) {
  if (!clothesOrderForSettingOnRack) return;
  if (Takes(rack, *clothesOrderForSettingOnRack)) storageGirl->SetOrderEndElement(clothesOrderForSettingOnRack, rack);

  if (SC::tutorialManager->IsAt(TutorialState::SetOnRack)) SC::menuManager->ShowOrderBtnInIngameMenu(true);
  SC::menuManager->ShowArrowsOnRacks(false);
  clothesOrderForSettingOnRack = nullptr;
}

ElementPtr StorageManager::FindElementObj(const Ref<Node>& root) {
  const ElementPtr element = ElementObject::ReturnElement(root);
  if (!element || !element->isHouseElement) return nullptr;
  return GlobalVariables::house->ReturnCurrentFloor()->RecordOf(*element);
}

void StorageManager::AddStorageShelf(const ElementPtr& shelf) {
  const Ref<Node> boxes = shelf->refToModel->Find("Boxes");
  const StorageShelf& record =
      *listOfStorageShelves.emplace_back(std::make_shared<StorageShelf>(shelf->id, boxes, boxes->Children(), shelf));
  for (const Ref<Node>& box : record.listOfBoxes) MakeBoxPlace(box);
  numOfUnlockedSlots += boxes->ChildCount();
  TakeInKeptAside();
}

void StorageManager::RemoveBoxFromStorage(const ClothesOrderPtr& order) {
  Log::Info("RemoveBoxFromStorage");
  const std::shared_ptr<StorageShelf> shelf = order->refToShelf.lock();
  if (!shelf) return;

  const Ref<Node> box = FirstWhere(shelf->listOfBoxes, [&](const Ref<Node>& place) {
    const ClothesOrderPtr& held = place->Get<BoxManager>()->GetCurrentOrder();
    return held && held->XML_ID == order->XML_ID;
  });
  if (!box) return;

  box->Get<BoxManager>()->SetOrder(nullptr);
  storageGirl->humanMover->SetBox(box, true);
  shelf->UpdateBoxes();
}

void StorageManager::RemoveElement(const ElementPtr& el) {
  // Wall elements are numbered apart from floor elements, so an id alone does not tell them apart.
  const auto isIt = [&](const ElementPtr& listed) {
    return listed->id == el->id && listed->isHouseElement == el->isHouseElement;
  };
  std::erase_if(listOfRacks, isIt);
  std::erase_if(listOfCashRegisters, isIt);
  std::erase_if(listOfShowWindows, isIt);
}

}  // namespace sorvane
