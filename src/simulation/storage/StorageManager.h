#pragma once

#include <vector>

#include "core/records/ClothesOrder.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "simulation/storage/StorageShelf.h"
#include "world/Records.h"

namespace sorvane {

class Animator;
class HumanManager;

/// Keeps the ordered clothes and the designs with their real-time timers, knows the placed racks, registers, shelves
/// and shop windows, collects the registers, and sells what customers would have bought while the game was closed.
class StorageManager final : public Component {
 public:
  /// The truck is called this many seconds before an order is due.
  static constexpr float truckLead = 19;

  Ref<Animator> orderIndicator;  ///< Its bool "Start" is set while anything is in storage.
  Ref<HumanManager> storageGirl;
  Ref<Node> refToHumanBox;                       ///< The template of the box that the shop girl carries.
  std::vector<MaterialPtr> listOfBoxMaterials;   ///< By store id.
  std::vector<MaterialPtr> listOfBagsMaterials;  ///< By store id.

  /// On the way or arrived, until the shop girl fetches them.
  std::vector<ClothesOrderPtr> listOfOrderedClothesInStorage;
  /// Paid orders of a loaded save that found no unlocked slot of their own. They are saved with the others, and move
  /// into storage as soon as a slot is free.
  std::vector<ClothesOrderPtr> ordersKeptAside;
  /// Every design that was started, finished or not.
  std::vector<ClothesOrderPtr> listOfLearningClothesInStorage;
  int numOfUnlockedSlots = 0;

  std::vector<std::shared_ptr<StorageShelf>> listOfStorageShelves;
  std::vector<ElementPtr> listOfShowWindows;
  std::vector<ElementPtr> listOfRacks;
  std::vector<ElementPtr> listOfCashRegisters;

  /// The arrived order that the player chose, waiting for a tap on a rack.
  ClothesOrderPtr clothesOrderForSettingOnRack;

  /// The sale for the time the game was closed is over.
  bool finishSelling = false;

  void OnFrame() override;

  // Orders.

  /// Gives the order its storage id and starts its timers.
  void AddOrderedClothes(const ClothesOrderPtr& order, bool setCurrentTime);
  void UpdateArrived(const ClothesOrderPtr& order);
  /// Writes the order's values into the stored entry with its id.
  void UpdateArrivedOrder(const ClothesOrderPtr& order);
  /// The stored entry with that storage id, or none.
  ClothesOrderPtr FindOrder(int id) const;
  /// An order of the save keeps its slot when that slot is unlocked and no order before it took it; any other is kept
  /// aside until `TakeInKeptAside`.
  void AddLoadedOrder(const ClothesOrderPtr& order);
  /// Gives the orders kept aside the lowest free slots, while there are any.
  void TakeInKeptAside();
  /// Takes the order out and puts its box into the shop girl's hands.
  void RemoveOrderFromStorage(const ClothesOrderPtr& order);
  /// Takes back an order that the shop girl could not hang.
  void ReturnOrderToStorage(const ClothesOrderPtr& order);
  /// What a save must keep: the stored orders, and the one in the shop girl's hands as an arrived order.
  std::vector<ClothesOrderPtr> OrdersToSave() const;

  void SetClothesOrderForSettingOnRack(const ClothesOrderPtr& order) { clothesOrderForSettingOnRack = order; }
  ClothesOrderPtr GetClothOrderForSettingOnRack() const { return clothesOrderForSettingOnRack; }
  /// The player's choice of a rack for the waiting order, by a tap on the rack or on a sign of it: the shop girl sets
  /// off when the rack can take the order. Any choice, of a rack or of none, ends the choosing.
  void ChooseRack(const ElementPtr& rack);

  void AddSlotToStorage() {
    ++numOfUnlockedSlots;
    TakeInKeptAside();
  }
  int GetNumberOfSlots() const { return numOfUnlockedSlots; }
  int GetNumberOfFreeSlots() const;
  /// Unlocked, and used by no stored order.
  bool IsFreeSlot(int slot) const;
  /// `preferred` when it is free, else the lowest free one. With every slot taken, two orders share `preferred`.
  int LowestFreeSlot(int preferred = 0) const;

  /// Gives the box's child "Mesh" the colour of the order's store.
  void PaintBox(const Ref<Node>& box, const ClothesOrder& order) const;
  static const MaterialPtr& MaterialOfStore(const std::vector<MaterialPtr>& byStore, const ClothesOrder& order);

  // Designs.

  void AddLearningClothes(const ClothesOrderPtr& order, bool setCurrentTime);
  void UpdateLearning(const ClothesOrderPtr& order);
  /// Writes the order's values into the stored design of the same kind.
  void UpdateLearnedOrder(const ClothesOrderPtr& order);
  /// Writes a changed order back into the catalogue and the list of designs.
  void UpdateParsedOrders(const ClothesOrderPtr& order);

  // Placed elements.

  void AddStorageShelf(const ElementPtr& shelf);
  void AddRack(const ElementPtr& rack) { listOfRacks.push_back(rack); }
  void AddShowWindows(const ElementPtr& window) { listOfShowWindows.push_back(window); }
  void AddCashRegister(const ElementPtr& cash);
  /// Forgets a rack, a register or a shop window.
  void RemoveElement(const ElementPtr& el);
  /// Hands the shelf's box that holds the order to the shop girl.
  void RemoveBoxFromStorage(const ClothesOrderPtr& order);

  /// The element of the current storey that the node is a part of, or none.
  static ElementPtr FindElementObj(const Ref<Node>& root);

  // Cash registers.

  ElementPtr FindCashRegister(int idOfCashRegister) const;
  /// None in a shop without one.
  ElementPtr RandomCashRegister() const;
  /// Shows the register's coins once the shop has loaded.
  void SetCashToCashRegister(int idOfCashRegister);
  void AddCashToCashRegister(int amountOfCash, int idOfCashRegister);
  void CollctMoneyFromCashRegister(const ElementPtr& cash);
  void AutoCollectMoney();

  /// Books the sale of one piece; its price waits in the register.
  void BookSale(const ClothesOrderPtr& order, const ElementPtr& cashReg, bool refreshScrolls);
  void SellClothAfterStart(const ClothesOrderPtr& order, const ElementPtr& cashReg) { BookSale(order, cashReg, false); }

  // The time the game was closed.

  /// Starts the sale, in a shop that has a rack and a register.
  void SellClothes();
  static void StopNotification();

 private:
  Routine ShowArriveMessage(float sec, ClothesOrderPtr order);
  Routine CallDeliveryTruck(float sec, ClothesOrderPtr order);
  Routine HandBoxToGirl(ClothesOrderPtr order);

  Routine ShowLearningMessage(float sec, ClothesOrderPtr order);
  void FinishDesign(const ClothesOrderPtr& design);

  Routine SetCashToCashRegisterCorutine(int idOfCashRegister);
  void UpdateAutoCollect();
  Routine UpdateSellClothesAfterStart();

  void TapBoxOrRegister();
  void TapRack();

  float currentTimeAutoCollect = 0;
  Vec2 lastMousePosition;
};

}  // namespace sorvane
