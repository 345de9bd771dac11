/*
 * Fills a bar with the share of the building time that has passed, and records the element as
 * finished when the time is up. Frames do nothing until SetCurrentElement has supplied an element.
 * After that OnFrame moves the fill until it calls Destroy, which sets the flag that lets
 * OnDestroy run UpdateBeforeDelete.
 */
#include "world/elements/ElementProgressBarManager.h"

#include "core/GlobalVariables.h"
#include "core/SC.h"
#include "engine/ui/Image.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/racks/RackManager.h"
#include "simulation/tutorial/TutorialManager.h"
#include "world/building/House.h"

namespace sorvane {

Ref<ElementProgressBarManager> ElementProgressBarManager::Of(const ElementObject& element) {
  const Ref<Node> bar = element.refToModel ? element.refToModel->Find("ProgBar") : nullptr;
  return bar ? bar->Get<ElementProgressBarManager>() : nullptr;
}

void ElementProgressBarManager::OnCreate() { progressImage = node->Child(0)->Child(0)->Get<Image>(); }

void ElementProgressBarManager::SetCurrentElement(const ElementObject& el, bool loaded) {
  fromLoad = loaded;
  currentElement = el.Copy();
  node->SetActive(true);
  // The image is null until OnCreate has found it.
  if (progressImage) progressImage->fillAmount = 0;
}

void ElementProgressBarManager::OnFrame() {
  if (!currentElement) return;
  const int elapsed = Clock::MillisecondsSince(currentElement->createdAt) / 1000;
  // A start time in the future also ends the build. Past this test the duration is above zero, so
  // the division is sound: 2500 ms of 10 seconds gives 2 / 10, a fill of 0.2.
  if (elapsed < 0 || elapsed >= currentElement->numOfSecForCreation) {
    Destroy();
  } else {
    progressImage->fillAmount = static_cast<float>(elapsed) / static_cast<float>(currentElement->numOfSecForCreation);
  }
}

void ElementProgressBarManager::Destroy() {
  // Must be set before the node goes, because OnDestroy reads it.
  built = true;
  node->Destroy();
}

void ElementProgressBarManager::OnDestroy() {
  // A bar also goes with a sold element and with the scene, and then nothing was built.
  if (built) UpdateBeforeDelete();
}

void ElementProgressBarManager::UpdateBeforeDelete() {
  if (!currentElement) return;
  const ElementPtr record = GlobalVariables::house->listOfFloors.at(currentElement->onFloor)->RecordOf(*currentElement);
  // Without a record on its floor there is nothing to mark as built.
  if (!record) return;

  // Only the outcome is written back: the element may have been moved or stocked since the bar took its copy.
  record->finishCreation = true;
  record->purchased = true;
  if (record->refToRackManager) {
    if (fromLoad && SC::tutorialManager->IsFinished()) record->refToRackManager->ShowPanel(false);
    record->WriteRackCount();
  }
  SC::customersManger->SetElementToListsForCustomers(record);
  if (record->rackForDresses) SC::tutorialManager->FinishSetRack();
}

}  // namespace sorvane
