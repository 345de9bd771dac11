/*
 * Turns the flags set on a model's root into an element record, and later swaps that record for a
 * copy of the placed element's. Once a record is there, `Initialize` does nothing more.
 */
#include "world/elements/ElementObjectInspector.h"

#include "simulation/customers/QueueManager.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

/// Just clear of the floor.
constexpr float markerHeight = 0.05F;

}  // namespace

void ElementObjectInspector::Initialize() {
  if (element) return;
  element = std::make_shared<ElementObject>();
  element->InitializeElement(node, isStickyElement, isHouseElement);
  currentDirection = element->direction;
  // Has to come before the queue and height steps, as `HasQueue` reads the copied flags.
  CopyFlagsTo(*element);

  if (element->HasQueue()) element->refToQueueManager = node->Get<QueueManager>();
  if (const Ref<Node> visible = node->Find("Model"); visible && upElement) {
    element->startYPosForUpperElement = visible->Position().y;
  }
  for (const char* sign : {"Panel", "Arrow"}) {
    if (const Ref<Node> child = node->Find(sign)) child->SetActive(false);
  }
  if (const Ref<Node> marker = element->refToFloorSprite) {
    // Any height the marker had is dropped first, so it ends at 0.05 above the root.
    marker->SetLocalPosition(Flattened(marker->LocalPosition()) + worldUp * markerHeight);
  }
}

// `isHouseElement` and `stickyElement` are not among these, because `InitializeElement` has
// already set them.
void ElementObjectInspector::CopyFlagsTo(ElementObject& record) const {
  record.mirror = isMirror;
  record.dressingRoom = dressingRoom;
  record.elementForCustomer = elementForCustomer;
  record.coverMoreThanOneSpace = coverMoreThanOneSpace;
  record.covetSpace = coverSpace;
  record.isHolderForUpperElement = isHolderForUpperElement;
  record.up = upElement;
  record.floorElement = floorElement;
  record.isSink = isSink;
  record.isHolderForSink = isHolderForSink;
  record.onlyOnOuterWall = onlyOnOuterWall;
  record.isWindow = isWindow;
  record.rackForDresses = rackForDresses;
  record.cashRegister = cashRegister;
  record.storageShelf = storageShelf;
}

void ElementObjectInspector::UpdateElementObject(const ElementObject& placed) {
  element = placed.Copy();
  currentDirection = placed.direction;
}

}  // namespace sorvane
