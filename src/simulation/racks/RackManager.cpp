/*
 * Keeps the stock of one rack and makes its hangers, sign and sell-all button agree with it.
 * SetOrderToRack, RemoveCloth and Clear follow one pattern: note the old order and count, change
 * them, refresh the hangers with UpdateClothes, and announce the change last, so that listeners
 * see the finished state. A positive count needs an order, because dressing a hanger reads it.
 * Selling the whole rack takes two steps: SellAllClothes asks, and SellSallClothesFromThisRack
 * pays and clears.
 */
#include "simulation/racks/RackManager.h"

#include <fmt/format.h>

#include "core/GlobalVariables.h"
#include "core/SC.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "interface/camera/CameraManager.h"
#include "interface/lists/ScrollManger.h"
#include "interface/popups/PopUpManager.h"
#include "simulation/economy/Flights.h"
#include "simulation/economy/MoneyManager.h"
#include "simulation/quests/QuestManager.h"
#include "simulation/racks/DressParts.h"
#include "simulation/racks/FashionWindowManager.h"
#include "simulation/storage/StorageManager.h"
#include "simulation/tutorial/TutorialManager.h"
#include "world/HouseManager.h"

namespace sorvane {
namespace {

/// Hangers are never quite straight.
constexpr int leastTurn = -5;
constexpr int mostTurn = 4;

DressPartNodes HoldersOf(const Ref<Node>& hanger) {
  return {{PartKind::top, hanger->Find("TopHolder")},
          {PartKind::bottom, hanger->Find("BottomHolder")},
          {PartKind::belt, hanger->Find("BeltHolder")},
          {PartKind::leftSleeve, hanger->Find("LSleeveHolder")},
          {PartKind::rightSleeve, hanger->Find("RSleeveHolder")}};
}

}  // namespace

void RackManager::OnEnable() {
  GetClothesObjects();
  RotateHangers();
}

void RackManager::GetClothesObjects() {
  // Once the hangers are known they must not be hidden again, since the rack may be showing
  // clothes when it is enabled anew. SetOrderToRack calls this too, so stocking does not depend on
  // OnEnable having run.
  if (!listOfClothes.empty()) return;
  listOfClothes = node->Find("Clothes")->Children();
  for (const Ref<Node>& hanger : listOfClothes) hanger->SetActive(false);
}

void RackManager::RotateHangers() {
  for (const Ref<Node>& hanger : listOfClothes) hanger->Rotate({0, Random().Int(leastTurn, mostTurn), 0});
}

bool RackManager::Accepts(const ClothesOrder& order) const { return !currentOrder || currentOrder->SameKind(order); }

void RackManager::SetOrderToRack(const ClothesOrderPtr& order, int numOfClothesToSet) {
  const ClothesOrderPtr before = currentOrder;
  const int countBefore = countOfClothes;
  GetClothesObjects();
  if (!currentOrder) {
    // A newly hung order starts from plain holders, with dressedHangers at zero, so that
    // UpdateClothes dresses each hanger afresh.
    SetMaterials();
    currentOrder = order->Copy();
  }
  emptyRack = false;
  countOfClothes = CappedSum(countOfClothes, numOfClothesToSet);
  UpdateClothes();

  if (SC::tutorialManager && SC::tutorialManager->IsFinished()) ShowPanel(true);
  OfferSellAll();
  AnnounceChange(before, countBefore);
}

void RackManager::OfferSellAll() {
  // Its question cannot be declined while the tutorial runs, so the button waits for the tutorial's end.
  if (countOfClothes > 0 && SC::tutorialManager && SC::tutorialManager->IsFinished()) ShowSellAllButton(true);
}

// All hangers share one plain material per kind of part, made when that kind is first met.
void RackManager::SetMaterials() {
  OrderedMap<std::string, MaterialPtr> plain;
  for (const Ref<Node>& hanger : listOfClothes) {
    for (const auto& [kind, holder] : HoldersOf(hanger)) {
      if (!plain[kind])
        plain[kind] = std::make_shared<Material>(kind, GlobalVariables::dicOfShaders.Get("ElementShader"));
      holder->Get<Renderer>()->SetFirstMaterial(plain[kind]);
    }
  }
  dressedHangers = 0;
}

// With 10 hangers and a count of 4, hangers 0 to 3 show and refToLastCloth is hanger 4, the one
// just vacated if a piece was taken. A count of 12 shows all 10, and the last hanger stands in.
// Hangers dressed earlier keep their clothes while hidden, so a count that falls and rises again
// dresses none of them twice.
void RackManager::UpdateClothes() {
  const int hangers = static_cast<int>(listOfClothes.size());
  const int shown = std::clamp(countOfClothes, 0, hangers);
  for (int index = 0; index < hangers; ++index) listOfClothes[index]->SetActive(index < shown);
  for (; dressedHangers < shown; ++dressedHangers) SetDress(listOfClothes[dressedHangers]);
  if (hangers > 0) refToLastCloth = listOfClothes[std::min(shown, hangers - 1)];
}

void RackManager::DressHanger(const Ref<Node>& hanger, const ClothesOrder& order) {
  SC::houseManager->SetClothOrderToPartsBacked(HoldersOf(hanger), order);
}

bool RackManager::RemoveCloth() {
  if (!currentOrder) return false;

  const ClothesOrderPtr before = currentOrder;
  const int countBefore = countOfClothes;
  // ShowEmpty also sets the count back to 0, so it does not stay negative when there was no piece
  // to take.
  if (--countOfClothes <= 0) ShowEmpty();
  UpdateClothes();
  AnnounceChange(before, countBefore);
  return countBefore > 0;
}

void RackManager::Clear() {
  const ClothesOrderPtr before = currentOrder;
  const int countBefore = countOfClothes;
  ShowEmpty();
  UpdateClothes();
  AnnounceChange(before, countBefore);
}

void RackManager::AnnounceChange(const ClothesOrderPtr& before, int countBefore) const {
  // Clearing a rack that was already empty changes nothing and so stays silent.
  if (before != currentOrder || countBefore != countOfClothes) stockChanged(*this, before, countBefore);
}

void RackManager::ShowEmpty() {
  // The count has to be zero before ShowPanel, which chooses between the "Empty" and "Show"
  // triggers by it.
  countOfClothes = 0;
  emptyRack = true;
  currentOrder = nullptr;
  ShowPanel(false);
  ShowSellAllButton(false);
}

void RackManager::ShowPanel(bool showSellClothes) {
  // An empty rack's sign stays up, so in the top view it waits for the camera to leave.
  const bool putAway = countOfClothes == 0 && CameraManager::SignsPutAway();
  if (!putAway) node->Find("PanelHolder")->Get<Animator>()->SetTrigger(countOfClothes == 0 ? "Empty" : "Show");
  // The sell-all button goes down here; in SetOrderToRack, OfferSellAll follows and brings it up
  // again.
  if (countOfClothes != 0 && showSellClothes) ShowSellAllButton(false);
}

void RackManager::ShowSellAllButton(bool show) {
  if (!sellAllClothesAnimator) sellAllClothesAnimator = node->Find("SellClothes")->Get<Animator>();
  sellAllClothesAnimator->SetBool("Show", show);
}

int RackManager::ClearancePrice() const {
  // The product is taken in long long, so a high price times a large count does not overflow
  // before it is capped. Halving rounds down: 3 pieces at 25 make 75, and the price is 37.
  return currentOrder ? CappedSum(0, static_cast<long long>(currentOrder->itemSellPrice) * countOfClothes / 2) : 0;
}

void RackManager::AskForOrder() const { SC::scrollManger->ClickedOnEmptyRack(node); }

void RackManager::Choose() const { SC::storageManager->ChooseRack(StorageManager::FindElementObj(node)); }

void RackManager::SellAllClothes() {
  // The tutorial's questions cannot be declined.
  if (!currentOrder || !SC::tutorialManager->IsFinished()) return;
  // The question itself carries just the price, so the rack it is about is noted before the pop-up
  // opens.
  SC::houseManager->currentRackForSellingClothes = this;
  SC::popUpManager->ShowPopWithQuestion(Question::sellRack, fmt::format(" {}", ClearancePrice()), true, true);
}

void RackManager::SellSallClothesFromThisRack() {
  Log::Info("SELL ALL CLOTHES");
  if (!currentOrder || countOfClothes <= 0) return;

  const ClothesOrderPtr order = currentOrder;
  // The money and the coins come before Clear, because ClearancePrice is 0 once the rack has no
  // order.
  MoneyManager::Instance()->AddMoney(ClearancePrice(), "SellAllClothesFromRack", std::to_string(order->XML_ID));
  Flights::Coins(node->Find("SellClothes"), ClearancePrice());
  // Quests are told of each piece separately, with the flag set on the last: for 3 pieces it is
  // false, false, true.
  for (int left = countOfClothes; left > 0; --left) SC::questManager->SellCloth(order, left == 1);
  Clear();
}

void RackManager::RemoveOrderFromShowWindows(const ClothesOrderPtr& order) {
  constexpr int repeats = 8;
  Log::Info(fmt::format("{}", fmt::join(std::vector<std::string_view>(repeats, "RemoveOrderFromShowWindows"), " ")));
  // Every placed window is told, whichever rack the order hung on; one where nobody wears it loses
  // nothing.
  for (const Ref<FashionWindowManager>& window : FashionWindowManager::All()) window->RemoveOrder(order);
}

}  // namespace sorvane
