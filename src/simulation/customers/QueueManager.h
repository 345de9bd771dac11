#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace sorvane {

class CustomerManager;

/// The line at a cash register, dressing room or mirror. Its slots are the children of the model's "PositionForHuman";
/// the first is the front, where one customer at a time is served.
class QueueManager final : public Component {
 public:
  std::vector<Ref<Node>> listOfQueuePositions;
  int countOfPositions = 0;
  std::vector<Ref<CustomerManager>> customers;  ///< In joining order.
  bool full = false;

  void OnCreate() override { Initialize(); }

  /// Empties the line and collects the slots.
  void Initialize();

  bool ContainsCustomer(const Ref<CustomerManager>& customer) const;
  /// By name.
  bool IsCustomerInRow(const Ref<CustomerManager>& customer) const;

  /// Whether she got a place.
  bool SetCustomerToQueue(const Ref<CustomerManager>& customer);
  void RemoveCustomerFromQueue(const Ref<CustomerManager>& customer);

  /// Gives out the slots, the nearest customer first. Without `updateAndFirst`, one who has the front already is left
  /// where she is.
  void UpdateCustomersDestinations(bool updateAndFirst);

 private:
  void GiveOutSlots(bool updateAndFirst);
};

}  // namespace sorvane
