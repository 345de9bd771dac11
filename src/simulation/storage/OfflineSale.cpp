/*
 * Turns the time since the house was saved into sold pieces and books them after loading.
 * SellClothes either ends at once or starts a routine that waits for racks and registers, sells
 * from the racks, and then credits the totals gathered in an OfflineSale. Coins land in the
 * registers to be collected, while experience goes straight to the player. Both ways end with
 * finishSelling set.
 */
#include <fmt/format.h>

#include <map>

#include "core/GlobalVariables.h"
#include "core/SC.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "services/AndroidExtension.h"
#include "simulation/economy/ExperienceManager.h"
#include "simulation/quests/QuestManager.h"
#include "simulation/racks/RackManager.h"
#include "simulation/storage/StorageManager.h"
#include "simulation/tutorial/TutorialManager.h"
#include "world/building/House.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

constexpr std::string_view notificationKey = "NotificationId";
constexpr int noNotification = -1;

struct OfflineSale {
  std::map<int, int> coinsByRegister;
  int coins = 0;
  int experience = 0;
};

// selPerMinute works here as minutes per piece: at 2, half an hour gives (1 / 2) * 30 = 15 pieces.
// The absolute value keeps the count from going negative when the saved moment lies ahead of the
// clock.
int PiecesSoldSince(Moment saved) {
  const double minutes = std::chrono::duration<double, std::ratio<60>>(Clock::Now() - saved).count();
  Log::Info(fmt::format("offset.TotalMinutes {}", minutes));

  const float rate = GlobalVariables::LevelEntry(ExperienceManager::Instance()->Level()).selPerMinute;
  const int pieces = RoundToInt((1 / rate) * std::abs(static_cast<float>(minutes)));
  Log::Info(fmt::format("COUNT FOR SELL {}", pieces));
  return pieces;
}

void SellOnePiece(RackManager& rack, int idOfCashRegister, OfflineSale& sale) {
  const ClothesOrderPtr order = rack.currentOrder;
  // The map starts a register's takings at 0 on its first sale.
  int& takings = sale.coinsByRegister[idOfCashRegister];
  takings = CappedSum(takings, order->itemSellPrice);
  sale.coins = CappedSum(sale.coins, order->itemSellPrice);
  sale.experience = CappedSum(sale.experience, order->itemSellExp);
  SC::questManager->SellCloth(order, false);
  rack.RemoveCloth();
}

/// One piece from each rack in turn, until enough are sold or none is left.
OfflineSale SellFromRacks(const StorageManager& storage, int pieces) {
  OfflineSale sale;
  std::vector<ElementPtr> racks = storage.listOfRacks;
  while (pieces > 0 && !racks.empty()) {
    // Sold-out racks leave before each round, so each one that remains has a piece to give. With 5
    // pieces wanted and racks of 1 and 3, the rounds sell 2, 1 and 1, and the list runs empty
    // after 4.
    std::erase_if(racks, [](const ElementPtr& rack) { return rack->refToRackManager->countOfClothes <= 0; });
    for (const ElementPtr& rack : racks) {
      if (pieces-- > 0) SellOnePiece(*rack->refToRackManager, storage.RandomCashRegister()->id, sale);
    }
  }
  return sale;
}

}  // namespace

void StorageManager::SellClothes() {
  if (listOfCashRegisters.empty() || listOfRacks.empty()) {
    // Nothing could sell: the windows must not wait for a sale that never comes. A new player's shop has no rack.
    finishSelling = true;
    return;
  }
  StartRoutine(UpdateSellClothesAfterStart());
  StopNotification();
}

Routine StorageManager::UpdateSellClothesAfterStart() {
  co_await EndOfFrame{};  // Racks and registers finish loading over two frames.
  co_await EndOfFrame{};

  OfflineSale sale = SellFromRacks(*this, PiecesSoldSince(GlobalVariables::house->savedHouse));
  for (const ElementPtr& cash : listOfCashRegisters) {
    if (sale.coinsByRegister.contains(cash->id)) AddCashToCashRegister(sale.coinsByRegister[cash->id], cash->id);
  }
  Log::Info(fmt::format("EARNED MONEY  {}", sale.coins));
  ExperienceManager::Instance()->AddExperience(sale.experience, "Buy", "ExpAfterStart");
  SC::questManager->IsFinishedQuest();

  for (const ElementPtr& rack : listOfRacks) {
    // An empty rack drops its order before its panel is shown, but only after the sale, which
    // reads currentOrder for each piece.
    if (rack->refToRackManager->countOfClothes <= 0) rack->refToRackManager->currentOrder = nullptr;
    if (SC::tutorialManager->IsFinished() && rack->finishCreation) rack->ShowRackPanel();
  }
  finishSelling = true;
}

void StorageManager::StopNotification() {
  const int id = Settings::GetInt(notificationKey, noNotification);
  if (id != noNotification) AndroidExtension::CallMethod("cancelNotification", id);
}

}  // namespace sorvane
