/*
 * Shows a box while it holds an order and turns a tap into a delayed hand-over, with `wait`
 * dropping further taps until that is done.
 */
#include "simulation/storage/BoxManager.h"

#include "core/SC.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "interface/lists/ScrollManger.h"
#include "simulation/storage/StorageManager.h"
#include "world/MaterialManager.h"

namespace sorvane {
namespace {

constexpr float blinkSeconds = 0.5F;

}  // namespace

void BoxManager::SetOrder(const ClothesOrderPtr& order) {
  currentOrder = order;
  if (order) SC::storageManager->PaintBox(node, *order);
  node->Find("Mesh")->Get<Collider>()->SetEnabled(order != nullptr);
  node->SetActive(order != nullptr);
}

void BoxManager::ClickedOnBox() {
  if (wait) return;
  Log::Info("ClickedOnBox");
  SC::materialManager->ClickedOnElement(node);
  wait = true;
  // The order is read in HandOver, not here, so a box emptied during the half second hands over
  // nothing.
  CallAfter(blinkSeconds, [self = Ref<BoxManager>(this)] { self->HandOver(); });
}

void BoxManager::HandOver() {
  if (currentOrder) SC::scrollManger->ClickedOnOrderedClothes(currentOrder);
  wait = false;
}

}  // namespace sorvane
