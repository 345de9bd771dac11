/*
 * Marks the racks that can take the order waiting in the storage manager and sends the camera to
 * one of them. That waiting order is the shared state: without it nothing is marked, and hiding
 * the arrows clears it.
 */
#include "core/SC.h"
#include "core/records/ClothesOrder.h"
#include "engine/base/Log.h"
#include "interface/camera/CameraManager.h"
#include "interface/menus/MenuManager.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/racks/RackManager.h"
#include "simulation/storage/StorageManager.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

// The kind must match first: an order of type "Shoes" is refused by a rack for dresses even when
// that rack is empty. After that, a rack with no manager or no clothes takes the order, and one
// that holds clothes leaves the choice to Accepts.
bool CanTake(const ElementObject& element, const ClothesOrder& order) {
  if (order.typeOfOrder != (element.rackForDresses ? "Dresses" : "Shoes")) return false;
  const Ref<RackManager> rack = element.refToRackManager;
  return !rack || rack->countOfClothes <= 0 || rack->Accepts(order);
}

Ref<Node> ArrowOf(const ElementObject& element) {
  return element.refToModel ? element.refToModel->Find("Arrow") : nullptr;
}

}  // namespace

void MenuManager::ShowArrowsOnRacks(bool show) {
  if (!show) {
    HideArrowsOnRacks();
    return;
  }
  const ClothesOrderPtr order = SC::storageManager->GetClothOrderForSettingOnRack();
  if (!order) return;

  const std::vector<ElementPtr>& racks = SC::customersManger->listOfElementsForCustomers;
  Log::Info(std::to_string(racks.size()));
  ElementPtr lastMarked;
  for (const ElementPtr& rack : racks) {
    const Ref<Node> arrow = ArrowOf(*rack);
    if (!arrow || !CanTake(*rack, *order)) continue;
    arrow->SetActive(true);
    lastMarked = rack;
  }

  if (!lastMarked) {
    // The order isn't cleared on this path and goes on waiting.
    ShowAlertWithMessageAndComment(Message::noFreeRacks, order->nameOfOrder);
    return;
  }
  // With several racks marked, the camera goes to the last one in the list.
  SC::cameraManager->SetPositionToFocus(lastMarked->CalculateCenterOfModel());
  SC::cameraManager->moveCamera = true;
}

void MenuManager::HideArrowsOnRacks() {
  for (const ElementPtr& rack : SC::customersManger->listOfElementsForCustomers) {
    if (const Ref<Node> arrow = ArrowOf(*rack)) arrow->SetActive(false);
  }
  SC::storageManager->SetClothesOrderForSettingOnRack(nullptr);
}

}  // namespace sorvane
