/*
 * Moves the price of a sale into a register's amountOfCash, where it waits until a tap or the
 * timer collects it into the player's money. Registers are looked up by id in listOfCashRegisters,
 * so one that has left the list neither takes nor pays coins. A change of the amount is followed
 * by UpdateCashRegister.
 */
#include <fmt/format.h>

#include "core/Lists.h"
#include "core/SC.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "interface/camera/CameraManager.h"
#include "simulation/economy/ExperienceManager.h"
#include "simulation/economy/Flights.h"
#include "simulation/economy/MoneyManager.h"
#include "simulation/quests/QuestManager.h"
#include "simulation/storage/StorageManager.h"
#include "simulation/tutorial/TutorialManager.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

constexpr float autoCollectSeconds = 60;
constexpr int collectExperience = 10;

Ref<Node> MoneySign(const ElementObject& cash) { return cash.refToModel->Find("Money"); }

void WriteAmount(const ElementObject& cash) {
  MoneySign(cash)->Child(0)->Find("MoneyLabel")->Get<Text>()->text = std::to_string(cash.amountOfCash);
}

void ShowSign(const ElementObject& cash, bool show) { MoneySign(cash)->Get<Animator>()->SetBool("Show", show); }

}  // namespace

void StorageManager::AddCashRegister(const ElementPtr& cash) {
  listOfCashRegisters.push_back(cash);
  SetCashToCashRegister(cash->id);
}

ElementPtr StorageManager::FindCashRegister(int idOfCashRegister) const {
  return LastWhere(listOfCashRegisters, [&](const ElementPtr& cash) { return cash->id == idOfCashRegister; });
}

ElementPtr StorageManager::RandomCashRegister() const {
  return listOfCashRegisters.empty() ? nullptr : Random().Pick(listOfCashRegisters);
}

void StorageManager::SetCashToCashRegister(int idOfCashRegister) {
  StartRoutine(SetCashToCashRegisterCorutine(idOfCashRegister));
}

// The register is looked up only after the two frames, since it may leave the list meanwhile;
// until then the coroutine holds just the id.
Routine StorageManager::SetCashToCashRegisterCorutine(int idOfCashRegister) {
  co_await EndOfFrame{};  // Registers finish loading over two frames.
  co_await EndOfFrame{};
  const ElementPtr cash = FindCashRegister(idOfCashRegister);
  if (!cash) co_return;

  MoneySign(*cash)->SetActive(true);
  WriteAmount(*cash);
  if (cash->amountOfCash > 0 && SC::tutorialManager->IsFinished() && !CameraManager::SignsPutAway())
    ShowSign(*cash, true);
}

void StorageManager::AddCashToCashRegister(int amountOfCash, int idOfCashRegister) {
  const ElementPtr cash = FindCashRegister(idOfCashRegister);
  if (!cash) return;

  cash->amountOfCash = CappedSum(cash->amountOfCash, amountOfCash);
  WriteAmount(*cash);
  cash->UpdateCashRegister();
  // The top view keeps its floor clear for placing; coins taken meanwhile show when the camera leaves it.
  if (cash->amountOfCash > 0 && !CameraManager::SignsPutAway()) ShowSign(*cash, true);
}

void StorageManager::CollctMoneyFromCashRegister(const ElementPtr& cash) {
  // The listed record with this id is the one that is emptied, whichever pointer the caller holds.
  // Null or an unlisted id ends here.
  const ElementPtr till = cash ? FindCashRegister(cash->id) : nullptr;
  if (!till || till->amountOfCash < 0) return;

  // The amount is zeroed before it is paid out, so a nested or repeated call cannot pay the same
  // coins twice.
  const int amount = std::exchange(till->amountOfCash, 0);
  till->UpdateCashRegister();

  const std::string itemId = std::to_string(till->XML_ID);
  MoneyManager::Instance()->AddMoney(amount, "CollectMoney", itemId);
  Flights::Coins(MoneySign(*till), amount);
  Flights::Experience(MoneySign(*till), collectExperience);
  ExperienceManager::Instance()->AddExperience(collectExperience, "CollectMoney", itemId);

  if (!SC::tutorialManager->IsFinished()) SC::tutorialManager->HideHand();
  ShowSign(*till, false);
  SC::tutorialManager->FinishCollcetMoney();
}

void StorageManager::AutoCollectMoney() {
  for (const ElementPtr& cash : listOfCashRegisters) CollctMoneyFromCashRegister(cash);
}

// Called from OnFrame, it adds up frame times. The count restarts even while the tutorial runs, so
// the end of the tutorial does not set off a collection at once but waits for the current 60
// seconds to run out.
void StorageManager::UpdateAutoCollect() {
  if (currentTimeAutoCollect < autoCollectSeconds) {
    currentTimeAutoCollect += Time::frame;
    return;
  }
  currentTimeAutoCollect = 0;
  if (SC::tutorialManager->IsFinished()) AutoCollectMoney();
}

// Both pointers must be set. AddMoney gets 0 because the price goes to the register and reaches
// the player's money only when that is collected; the experience is credited at once.
void StorageManager::BookSale(const ClothesOrderPtr& order, const ElementPtr& cashReg, bool refreshScrolls) {
  SC::questManager->SellCloth(order, refreshScrolls);
  ExperienceManager::Instance()->AddExperience(order->itemSellExp, "Buy", "Clothes");
  MoneyManager::Instance()->AddMoney(0, "BuyClothItem", fmt::format("{}_{}", order->idOfStore, order->XML_ID));
  AddCashToCashRegister(order->itemSellPrice, cashReg->id);
}

}  // namespace sorvane
