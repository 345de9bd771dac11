#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/records/ClothesOrder.h"
#include "engine/scene/Node.h"
#include "world/Records.h"

namespace sorvane {

class CustomerManager;
struct StorageShelf;

/// Lets customers in, up to the level's limit; keeps the lists of finished elements that they use; and turns their
/// repeated complaints into alerts.
class CustomersManager final : public Component {
 public:
  std::vector<Ref<Node>> customersPrefabs;
  Ref<Node> refToSpawn;  ///< Where customers come and go when the shop has no door.
  Ref<Node> holderForCostumers;
  float durationBetwenCreation = 5;  ///< The longest pause between two customers, in seconds.
  int maxVisitingPlaces = 3;
  int messageAfterNumOfComplaint = 10;

  int maxCustomersInSorvane = 0;
  std::vector<Ref<CustomerManager>> createdCustomers;

  std::vector<ElementPtr> listOfElementsForCustomers;  ///< The racks.
  std::vector<ElementPtr> listOfDressingRooms;
  std::vector<ElementPtr> listOfMirrors;
  std::vector<ElementPtr> listOfCashRegisters;

  /// Pieces that customers could not give back, because their rack was sold or had taken other clothes.
  int droppedPieces = 0;

  void OnFrame() override;

  void CreateCustomer(float time);
  /// A customer is on her way in.
  bool Spawning() const { return waiting; }
  void RemoveCreatedCustomers(const std::string& nameOfCustomer);

  /// The street side of one of the doors.
  Vec3 RandomDoorPoint() const;

  /// An element has become usable. No list takes it twice.
  void SetElementToListsForCustomers(const ElementPtr& el);
  void SetHouseElementForCustomer(const ElementPtr& el);
  /// An element is about to be removed.
  void RemoveHouseElement(const ElementPtr& houseElement);
  static void RemoveElementFromList(const ElementPtr& elForCustomer, std::vector<ElementPtr>& list);
  static void RemoveElementFromList(const ElementPtr& elForCustomer, std::vector<std::shared_ptr<StorageShelf>>& list);
  void PreventCustomerToGoToDeletedElement(int idToRemove);

  ElementPtr GetEmptyCashRegister() const;

  int CountOfCustomerWaitingOnEl(const ElementPtr& el) const;
  /// Her place among those parked at the element, or -1.
  int IndexOfCustomerThatWait(const Ref<CustomerManager>& cutomer, const ElementPtr& el) const;
  bool IsCustomerHasRefToHumanPos(const Ref<Node>& tmpRefToHumanPos) const;
  bool IsCustomerHaveClothes(const ClothesOrderPtr& order, const Ref<CustomerManager>& exceptCustomer) const;

  /// Counts one complaint, a `Need`.
  void ShowMessage(std::string_view typeOfMessage);

 private:
  Routine CreateCustomerAfter(float time);
  void CountComplaint(int& counter, std::optional<int> alert) const;

  int idOfCostumer = 0;
  bool waiting = false;
  int countOfJammedMesages = 0;
  int countOfNoMirrorMesage = 0;
  int countOfNoCashRegister = 0;
  int countOfNoDressingRoom = 0;
};

}  // namespace sorvane
