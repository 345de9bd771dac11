#include "simulation/customers/QueueManager.h"

#include "core/Lists.h"
#include "simulation/customers/CustomerManager.h"

namespace sorvane {

void QueueManager::Initialize() {
  customers.clear();
  full = false;
  listOfQueuePositions = node->Find("PositionForHuman")->Children();
  countOfPositions = static_cast<int>(listOfQueuePositions.size());
}

bool QueueManager::ContainsCustomer(const Ref<CustomerManager>& customer) const { return Holds(customers, customer); }

bool QueueManager::IsCustomerInRow(const Ref<CustomerManager>& customer) const {
  return std::ranges::any_of(customers, [&](const auto& queued) { return queued->node->name == customer->node->name; });
}

bool QueueManager::SetCustomerToQueue(const Ref<CustomerManager>& customer) {
  full = true;
  if (std::ssize(customers) >= countOfPositions) return false;

  customers.push_back(customer);
  UpdateCustomersDestinations(false);
  full = std::ssize(customers) >= countOfPositions;
  return true;
}

void QueueManager::RemoveCustomerFromQueue(const Ref<CustomerManager>& customer) {
  full = false;
  if (std::erase(customers, customer) == 0) return;
  customer->EnableRefToHumanPos(true);
  UpdateCustomersDestinations(true);
}

void QueueManager::UpdateCustomersDestinations(bool updateAndFirst) {
  // The second round measures to the slots that the first one gave out.
  GiveOutSlots(updateAndFirst);
  GiveOutSlots(updateAndFirst);
}

void QueueManager::GiveOutSlots(bool updateAndFirst) {
  for (const Ref<CustomerManager>& customer : customers) customer->UpdateRemainingDistance();

  // Nobody is pushed away from the front while she is being served.
  std::vector<Ref<CustomerManager>> line = customers;
  std::ranges::stable_sort(line, {}, [](const auto& one) { return std::pair(!one->Busy(), one->remainingDistance); });

  for (int slot = 0; slot < std::ssize(line); ++slot) {
    CustomerManager& customer = *line[slot];
    const bool hasFront = slot == 0 && customer.currentPosInQueue == 0;
    const bool stays = hasFront && (customer.Busy() || (!updateAndFirst && line.size() > 1));
    if (!stays) customer.SetRefToHumanPos(listOfQueuePositions[slot], slot);
    customer.refToQueueManager = this;
  }
}

}  // namespace sorvane
