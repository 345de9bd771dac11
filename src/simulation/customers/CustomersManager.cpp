/*
 * Lets customers in, keeps the list of those present and the lists of elements they can choose
 * from, and counts their complaints. OnFrame starts an arrival when there is room and something to
 * visit, and a routine waits for a clear door before it clones a customer and starts her visit.
 * The customers read the element lists when they plan and the list of customers when they wait for
 * one another, and report needs back through ShowMessage. Elements are matched by id throughout
 * the lists.
 */
#include "simulation/customers/CustomersManager.h"

#include <fmt/format.h>

#include "core/CategoryNames.h"
#include "core/GlobalVariables.h"
#include "core/Lists.h"
#include "core/SC.h"
#include "engine/base/Random.h"
#include "engine/navigation/Navigation.h"
#include "interface/menus/MenuManager.h"
#include "simulation/customers/CustomerManager.h"
#include "simulation/customers/Need.h"
#include "simulation/people/HumanMoveManager.h"
#include "simulation/people/StandingSpots.h"
#include "simulation/storage/StorageManager.h"
#include "simulation/tutorial/TutorialManager.h"
#include "world/building/Floor.h"
#include "world/building/House.h"

namespace sorvane {
namespace {

constexpr float shortestPause = 2;

// How near to the door nobody may be when a customer comes in, how often she looks again, and for how long at most.
constexpr float doorClearance = 2 * StandingSpots::bodyRadius;
constexpr float doorRetry = 0.25F;
constexpr float longestAtTheDoor = 10;

// Adding an element again does nothing, even through another record with the same id.
void AddOnce(const ElementPtr& el, std::vector<ElementPtr>& list) {
  if (!FirstWhere(list, [&](const ElementPtr& listed) { return listed->id == el->id; })) list.push_back(el);
}

}  // namespace

void CustomersManager::OnFrame() {
  // With at most one arrival pending from here, the count of those present is enough to keep to
  // the maximum.
  if (waiting || std::ssize(createdCustomers) >= maxCustomersInSorvane) return;
  if (listOfElementsForCustomers.empty() || !SC::tutorialManager->IsFinished()) return;
  // A customer comes in her everyday clothes; a catalogue without any brings nobody.
  if (GlobalVariables::listOfStandardClothes.empty()) return;
  CreateCustomer(Random().Float(shortestPause, durationBetwenCreation));
}

void CustomersManager::CreateCustomer(float time) { StartRoutine(CreateCustomerAfter(time)); }

Routine CustomersManager::CreateCustomerAfter(float time) {
  // Stays up through the pause and the retries at the door, so that OnFrame starts no second
  // arrival meanwhile.
  waiting = true;
  co_await Seconds{time};

  // Nobody comes in on top of one who is on her way out, unless somebody stands in the door for long.
  Vec3 door = RandomDoorPoint();
  // At 0.25 seconds a try, 10 seconds allow 40 waits; after that she comes in even if the door is
  // blocked. The door is drawn anew each time, so with several doors she may find a free one
  // sooner.
  for (float blocked = 0; blocked < longestAtTheDoor && Navigation::AnyAgentNear(door, doorClearance);
       blocked += doorRetry) {
    co_await Seconds{doorRetry};
    door = RandomDoorPoint();
  }
  waiting = false;

  const Ref<Node>& prefab = Random().Pick(customersPrefabs);
  const Ref<Node> clone = prefab->Clone(holderForCostumers);
  // The running number keeps clones of one prefab apart, which matters because
  // RemoveCreatedCustomers finds a customer by name.
  clone->name = fmt::format("{}_{}", prefab->name, idOfCostumer++);
  clone->SetPosition(door);
  clone->SetLocalScale(Vec3{HumanMoveManager::personScale});

  const Ref<CustomerManager> customer = clone->Get<CustomerManager>();
  createdCustomers.push_back(customer);
  clone->SetActive(true);
  customer->CreateCustomer();
}

// Looks at the wall elements of the first floor in the list only, and falls back on refToSpawn
// when none is a door. Customers also leave by this draw, so one may go out by another door than
// she came in. The list is copied, so filtering it does not touch the house.
Vec3 CustomersManager::RandomDoorPoint() const {
  std::vector<ElementPtr> doors = GlobalVariables::house->listOfFloors.front()->listOfWallElements;
  std::erase_if(doors, [](const ElementPtr& element) { return element->category != CategoryNames::doors; });
  return (doors.empty() ? refToSpawn : Random().Pick(doors)->refToModel->Find("StartPos"))->Position();
}

// A leaving customer calls this just before her node is destroyed, so that the loops over
// createdCustomers do not meet her afterwards.
void CustomersManager::RemoveCreatedCustomers(const std::string& nameOfCustomer) {
  std::erase_if(createdCustomers, [&](const auto& customer) { return customer->node->name == nameOfCustomer; });
}

// The tests are independent, so one element can stand in several lists.
void CustomersManager::SetElementToListsForCustomers(const ElementPtr& el) {
  if (el->elementForCustomer) SetHouseElementForCustomer(el);
  if (el->dressingRoom) AddOnce(el, listOfDressingRooms);
  if (el->mirror) AddOnce(el, listOfMirrors);
  if (el->cashRegister) AddOnce(el, listOfCashRegisters);
}

void CustomersManager::SetHouseElementForCustomer(const ElementPtr& el) { AddOnce(el, listOfElementsForCustomers); }

void CustomersManager::RemoveHouseElement(const ElementPtr& houseElement) {
  // A wall element may share its id with a floor element.
  if (!houseElement->isHouseElement) return;

  RemoveElementFromList(houseElement, SC::storageManager->listOfStorageShelves);
  for (std::vector<ElementPtr>* list : {&listOfCashRegisters, &SC::storageManager->listOfCashRegisters,
                                        &listOfDressingRooms, &listOfElementsForCustomers, &listOfMirrors}) {
    RemoveElementFromList(houseElement, *list);
  }
  // Comes after the lists are cleaned, because a customer who loses her target may pick a
  // replacement from them at once and must not draw the same element again.
  PreventCustomerToGoToDeletedElement(houseElement->id);
}

void CustomersManager::RemoveElementFromList(const ElementPtr& elForCustomer, std::vector<ElementPtr>& list) {
  // The id is copied first, since elForCustomer may refer to an entry of this very list, and
  // erasing shifts the entries.
  std::erase_if(list, [id = elForCustomer->id](const ElementPtr& listed) { return listed->id == id; });
}

void CustomersManager::RemoveElementFromList(const ElementPtr& elForCustomer,
                                             std::vector<std::shared_ptr<StorageShelf>>& list) {
  std::erase_if(list, [&](const auto& shelf) { return shelf->refToElement->id == elForCustomer->id; });
}

void CustomersManager::PreventCustomerToGoToDeletedElement(int idToRemove) {
  for (const Ref<CustomerManager>& customer : createdCustomers) customer->ForgetElement(idToRemove);
}

// The register added last, whether or not anyone stands at it; null when there is none.
ElementPtr CustomersManager::GetEmptyCashRegister() const {
  return listOfCashRegisters.empty() ? nullptr : listOfCashRegisters.back();
}

int CustomersManager::CountOfCustomerWaitingOnEl(const ElementPtr& el) const {
  // A null el matches nobody. Without that test every customer who is not parked would count, and
  // one walking to the exit, whose target is null, would hold back for them.
  const auto isParked = [&](const Ref<CustomerManager>& customer) { return el && customer->waitOnElement == el; };
  return static_cast<int>(std::ranges::count_if(createdCustomers, isParked));
}

// Her place among those parked at el, in the order they came into the shop. If A and C wait there
// and B elsewhere, C gets 1. The result is -1 when she is not parked there or el is null.
int CustomersManager::IndexOfCustomerThatWait(const Ref<CustomerManager>& cutomer, const ElementPtr& el) const {
  int index = 0;
  for (const Ref<CustomerManager>& other : createdCustomers) {
    if (!el || other->waitOnElement != el) continue;
    if (other == cutomer) return index;
    ++index;
  }
  return -1;
}

// A spot counts as hers from the moment she is sent to it, not only once she stands on it.
bool CustomersManager::IsCustomerHasRefToHumanPos(const Ref<Node>& tmpRefToHumanPos) const {
  return std::ranges::any_of(createdCustomers, [&](const auto& one) { return one->refToHumanPos == tmpRefToHumanPos; });
}

bool CustomersManager::IsCustomerHaveClothes(const ClothesOrderPtr& order,
                                             const Ref<CustomerManager>& exceptCustomer) const {
  return std::ranges::any_of(createdCustomers, [&](const Ref<CustomerManager>& customer) {
    // Orders are compared by id, so two separate records of the same order count as one.
    return customer != exceptCustomer && customer->buyFromOrder && customer->buyFromOrder->id == order->id;
  });
}

void CustomersManager::ShowMessage(std::string_view typeOfMessage) {
  if (typeOfMessage == Need::mirror) CountComplaint(countOfNoMirrorMesage, Message::needMirrors);
  if (typeOfMessage == Need::cashRegister) CountComplaint(countOfNoCashRegister, Message::needCashRegisters);
  if (typeOfMessage == Need::dressingRoom) CountComplaint(countOfNoDressingRoom, Message::needDressingRooms);
  // Shares its counter with the jammed need below, but only this one can raise the alert. With a
  // limit of 5, four jammed complaints and then an empty rack show it, while a fifth jammed one
  // just starts the count again.
  if (typeOfMessage == Need::empty) CountComplaint(countOfJammedMesages, Message::noClothesOnRacks);
  if (typeOfMessage == Need::jammed) CountComplaint(countOfJammedMesages, std::nullopt);
}

// The complaint that reaches the limit resets the counter, so with a limit of 5 the alert comes at
// the fifth, the tenth and so on.
void CustomersManager::CountComplaint(int& counter, std::optional<int> alert) const {
  if (++counter < messageAfterNumOfComplaint) return;
  counter = 0;
  if (alert) SC::menuManager->ShowAlertWithMessage(*alert);
}

}  // namespace sorvane
