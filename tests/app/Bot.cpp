/*
 * Plays the shop by reading the game's state and tapping through its interface. Act tries the
 * errands in a fixed order, and the first to report true ends the turn. New elements are set down
 * through Place, which notes in `noRoomAt` the level at which a category found no spot. CanDo and
 * Grow read that note so as not to try again before the next level, and FollowQuest uses it to
 * pick quests to skip.
 */
#include "app/Bot.h"

#include "core/GlobalVariables.h"
#include "core/Lists.h"
#include "core/SC.h"
#include "interface/lists/ScrollManger.h"
#include "interface/menus/MenuManager.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/economy/ExperienceManager.h"
#include "simulation/economy/GemsManager.h"
#include "simulation/economy/MoneyManager.h"
#include "simulation/people/HumanManager.h"
#include "simulation/quests/QuestManager.h"
#include "simulation/racks/RackManager.h"
#include "simulation/storage/StorageManager.h"
#include "world/HouseManager.h"
#include "world/building/House.h"

namespace sorvane {
namespace {

using GlobalVariables::house;

int PlayerLevel() { return ExperienceManager::Instance()->Level(); }
int Coins() { return MoneyManager::Instance()->Money(); }
const std::vector<ElementPtr>& Racks() { return SC::customersManger->listOfElementsForCustomers; }
const std::vector<ClothesOrderPtr>& Stored() { return SC::storageManager->listOfOrderedClothesInStorage; }
const std::vector<ClothesOrderPtr>& Dresses() { return GlobalVariables::dicOfClothOredersByCategories.At("Dresses"); }

/// She keeps enough for two orders of her best dress.
bool Affords(int price) {
  // Takes the last learned dress in the list, so at least one has to be learned. With 1000 coins,
  // a price of 300 and a dress at 350, 700 >= 700 still passes.
  const ClothesOrderPtr best = LastWhere(Dresses(), [](const ClothesOrderPtr& dress) { return dress->learned; });
  return Coins() - price >= 2 * best->buyPrice;
}

// Empty racks are left out, since Accepts is asked only of a rack with a current order. Callers
// look for empty ones separately.
ElementPtr RackHolding(const ClothesOrder& dress) {
  return FirstWhere(Racks(), [&](const ElementPtr& rack) {
    return rack->refToRackManager->currentOrder && rack->refToRackManager->Accepts(dress);
  });
}

bool IsEmpty(const ElementPtr& rack) { return !rack->refToRackManager->currentOrder; }

// Counts orders still on their way as well, because they are in the storage list before they have
// arrived.
int OrdersOf(const ClothesOrder& dress) {
  return static_cast<int>(std::ranges::count_if(Stored(), [&](const auto& order) { return order->SameKind(dress); }));
}

/// Whether an order would find a rack, when those on the way have taken theirs.
bool HasRoomFor(const ClothesOrder& dress) {
  if (SC::storageManager->GetNumberOfFreeSlots() <= 0 || Coins() < dress.buyPrice) return false;
  const auto homeless = std::ranges::count_if(Stored(), [](const auto& order) { return !RackHolding(*order); });
  // Each stored order without a rack will claim an empty one, so there must be more empty racks
  // than such orders: two racks and one order leave room, one and one do not. A rack or an earlier
  // order of the same dress settles it at once.
  return RackHolding(dress) || OrdersOf(dress) > 0 || std::ranges::count_if(Racks(), IsEmpty) > homeless;
}

int Stock(const ClothesOrder& dress) {
  const ElementPtr rack = RackHolding(dress);
  // Three pieces on the rack and one order of five make a stock of eight.
  return (rack ? rack->refToRackManager->countOfClothes : 0) + OrdersOf(dress) * dress.numberOfClothes;
}

/// A task asks for a dress that she has neither a rack nor a slot for.
bool QuestNeedsRoom() {
  return std::ranges::any_of(Dresses(), [](const ClothesOrderPtr& dress) {
    const bool asked = SC::questManager->HasFinishSubQuest(dress->category, dress->XML_ID, QuestType::Order) ||
                       SC::questManager->HasFinishSubQuest(dress->category, dress->XML_ID, QuestType::Sell);
    return asked && Stock(*dress) == 0 && Coins() >= dress->buyPrice;
  });
}

/// Of what she could order, the one she has least of among her newest, one for each rack.
ClothesOrderPtr DressToOrder() {
  // Holds back ordinary orders while a task waits for a dress, so that the next slot or rack is
  // left for it.
  if (QuestNeedsRoom()) return nullptr;
  ClothesOrderPtr scarcest;
  std::size_t considered = 0;
  for (auto dress = Dresses().rbegin(); dress != Dresses().rend() && considered < Racks().size(); ++dress) {
    if (!(*dress)->learned) continue;
    // Counted before the tests for room and stock, so with four racks only the last four learned
    // dresses are looked at, even if none of them qualifies.
    ++considered;
    // Up to two orders' worth may be in stock: with five to an order, 10 still passes and 11 does
    // not.
    if (!HasRoomFor(**dress) || Stock(**dress) > 2 * (*dress)->numberOfClothes) continue;
    // The strict comparison lets the newer dress win a tie.
    if (!scarcest || Stock(**dress) < Stock(*scarcest)) scarcest = *dress;
  }
  return scarcest;
}

ElementPtr NewestAffordable(const std::string& category) {
  return LastWhere(GlobalVariables::dicOfListOfHouseElements.At(category), [](const ElementPtr& kind) {
    // Asks for twice the price, so that after buying she has the price once more on top of her
    // reserve for dresses.
    return kind->unlockAfterLvl <= PlayerLevel() && Affords(2 * kind->price);
  });
}

int CountOf(const std::string& category) {
  return static_cast<int>(
      std::ranges::count(house->ReturnCurrentFloor()->listOfElements, category, &ElementObject::category));
}

bool Taken(const Vec3& cell) {
  return std::ranges::any_of(house->ReturnCurrentFloor()->listOfElements, [&](const ElementPtr& element) {
    // `cell` has to be flattened already, as only the busy position is flattened here.
    const auto isThere = [&](const Ref<Node>& busy) { return distance(Flattened(busy->Position()), cell) < 1; };
    // The element being placed is left out, or it would block the cells under itself.
    return element != house->currentSelectedElement && !element->floorElement &&
           std::ranges::any_of(element->busyPositions, isThere);
  });
}

/// What customers use stands in three rows with aisles between them, and everything else along the walls.
std::vector<Vec3> PlacesFor(const ElementObject& element) {
  const bool used = element.elementForCustomer || element.HasQueue();
  std::vector<Vec3> places;
  for (const FloorCellPtr& tile : house->mainRoom->listOfFloorCellsForRoom) {
    const Vec3 cell = Flattened(tile->refToModel->Position());
    const int column = RoundToInt(cell.x / 10);
    const int row = RoundToInt(cell.z / 10);
    const bool suits =
        used ? (row == 3 || row == 5 || row == 7) && column % 3 != 2 && column > 1 : row == 1 || row == 9;
    // Floor elements may go on any tile, and only house elements are checked against what already
    // stands there.
    if (element.floorElement || (suits && (!element.isHouseElement || !Taken(cell)))) places.push_back(cell);
  }
  return places;
}

void OpenQuest(const Hands& hands, const QuestPtr& quest) {
  hands.Tap("QuestsBtn");
  hands.TapItem(SC::questManager->rootOfQuestBtns, [&](const ScrollItem& item) { return item.currentQuest == quest; });
}

void TapDress(const Hands& hands, const Ref<Node>& list, const ClothesOrder& dress) {
  hands.TapItem(list, [&](const ScrollItem& item) { return item.Shows(dress.XML_ID); });
  hands.Agree();
}

void TapStore(const Hands& hands, const Ref<Node>& tabs, const ClothesOrder& dress) {
  const std::string& store = GlobalVariables::listOfStores.at(dress.idOfStore)->nameOfStore;
  hands.TapItem(tabs, [&](const ScrollItem& tab) { return tab.currentOrderStore == store; });
}

// Null means that the task is not about paint, and CanDo and Do use it to tell the two kinds of
// purchase apart.
HouseMaterialPtr PaintOf(const SubQuest& task) {
  if (task.catToBuyOrderLearn == "Walls") return GlobalVariables::dicOfWallMaterials.Get(task.idToBuyOrderLearn);
  if (task.catToBuyOrderLearn == "Floors") return GlobalVariables::dicOfFloorMaterials.Get(task.idToBuyOrderLearn);
  return nullptr;
}

}  // namespace

void Bot::Act(Driver& driver) {
  const Hands hands(driver);
  try {
    // Each turn starts from the same screen, also after an errand that broke off halfway.
    hands.ReturnToShop();
    const bool busy =
        CollectQuest(hands) || HangOrder(hands) || FollowQuest(hands) || Restock(hands) || Design(hands) || Grow(hands);
    hands.Wait(busy ? 1 : 5);
  } catch (const DriveFailure& failure) {
    // The message is the key, so repeats of the same failure add up.
    ++mishaps[failure.what()];
    hands.Wait(1);
  }
}

bool Bot::CollectQuest(const Hands& hands) {
  const QuestPtr quest =
      FirstWhere(SC::questManager->listOfActiveQuests, [](const QuestPtr& one) { return one->finished; });
  if (!quest) return false;
  OpenQuest(hands, quest);
  hands.Tap("CollectBtn");
  ++questsCollected;
  return true;
}

bool Bot::HangOrder(const Hands& hands) {
  if (SC::humanManager->settingOrder) return false;
  for (const ClothesOrderPtr& order : Stored()) {
    // A rack that already holds this dress is preferred to an empty one.
    const ElementPtr rack = RackHolding(*order) ? RackHolding(*order) : FirstWhere(Racks(), IsEmpty);
    if (!order->arrived || !rack) continue;

    hands.Tap("StorageBtn");
    // The id is copied because `order` refers into the storage list, which may change while the
    // interface is being tapped.
    hands.TapItem(SC::menuManager->orderedClothesScroll, [id = order->id](const ScrollItem& item) {
      return item.currentOrderedClothes && item.currentOrderedClothes->id == id;
    });
    hands.Wait(1);
    hands.TapElement(*rack);
    return true;
  }
  return false;
}

bool Bot::Restock(const Hands& hands) {
  const ClothesOrderPtr dress = DressToOrder();
  if (!dress) return false;
  hands.Tap("StorageBtn");
  hands.TapItem(SC::menuManager->orderedClothesScroll, [](const ScrollItem& item) { return item.currentSlotId >= 0; });
  TapStore(hands, SC::menuManager->ordersCategoryScroll, *dress);
  TapDress(hands, SC::menuManager->ordersScroll, *dress);
  return true;
}

bool Bot::Design(const Hands& hands) {
  const ClothesOrderPtr dress = LastWhere(Dresses(), [](const ClothesOrderPtr& one) {
    return one->level <= PlayerLevel() && !one->learned && !one->learning;
  });
  // More than two levels behind is too old: at level 10 a dress of level 7 is passed over, one of
  // level 8 is not.
  const bool outdated = dress && dress->level < PlayerLevel() - 2;
  if (!dress || outdated || !Affords(dress->learningPrice)) return false;
  hands.Tap("TryClothesBtn");
  TapStore(hands, SC::menuManager->ordersCategoryScrollChangeClothes, *dress);
  TapDress(hands, SC::menuManager->ordersScrollChangeClothes, *dress);
  return true;
}

bool Bot::FollowQuest(const Hands& hands) {
  for (const QuestPtr& quest : SC::questManager->listOfActiveQuests) {
    for (const SubQuest& task : quest->listOfSubQuests) {
      // Quest and task are handed over as copies, so they stay valid if the tapping changes the
      // lists being walked.
      if (!task.finished && CanDo(task)) return Do(hands, QuestPtr(quest), SubQuest(task));
    }
  }

  const QuestPtr hopeless = FirstWhere(SC::questManager->listOfActiveQuests, [this](const QuestPtr& quest) {
    return std::ranges::any_of(quest->listOfSubQuests, [this](const SubQuest& task) {
      // A category not yet in the map is added with 0, which differs from any level above 0.
      return !task.finished && noRoomAt[task.catToBuyOrderLearn] == PlayerLevel();
    });
  });
  if (!hopeless || GemsManager::Instance()->Gems() == 0) return false;
  OpenQuest(hands, hopeless);
  hands.Tap("SkipBtn");
  hands.Agree();
  ++questsSkipped;
  return true;
}

bool Bot::CanDo(const SubQuest& task) const {
  if (task.typeOfQuest == QuestType::Buy) {
    if (const HouseMaterialPtr paint = PaintOf(task)) return Affords(paint->price);
    const auto full = noRoomAt.find(task.catToBuyOrderLearn);
    // A category without room is tried again once the player has risen above the level noted for
    // it.
    return (full == noRoomAt.end() || full->second < PlayerLevel()) &&
           Affords(GlobalVariables::FindElement(task.catToBuyOrderLearn, task.idToBuyOrderLearn)->price);
  }

  const ClothesOrder& dress = *GlobalVariables::FindOrder(task.catToBuyOrderLearn, task.idToBuyOrderLearn);
  if (task.typeOfQuest == QuestType::Learn) return !dress.learning && Affords(dress.learningPrice);
  if (task.typeOfQuest == QuestType::Order) return HasRoomFor(dress);
  if (task.typeOfQuest == QuestType::Try) return true;
  // What remains is treated as a task to sell: she orders only if nothing is on its way and the
  // stock is short. For a count of 5, a stock of 3 leads to an order and a stock of 5 does not.
  return !SC::humanManager->settingOrder && OrdersOf(dress) == 0 && Stock(dress) < task.countToBuyOrderLearn &&
         HasRoomFor(dress);
}

bool Bot::Do(const Hands& hands, const QuestPtr& quest, const SubQuest& task) {
  OpenQuest(hands, quest);
  std::vector<Ref<Node>> rows = SC::questManager->refToSubQuest->Parent()->Children();
  // Hidden rows are removed first, because `task.id` is used as an index among the visible ones.
  std::erase_if(rows, [](const Ref<Node>& row) { return !row->Active(); });
  hands.Tap(rows.at(task.id));
  hands.Wait(1);

  if (task.typeOfQuest != QuestType::Buy) {
    const bool dressUp = task.typeOfQuest == QuestType::Learn || task.typeOfQuest == QuestType::Try;
    TapDress(hands, dressUp ? SC::menuManager->ordersScrollChangeClothes : SC::menuManager->ordersScroll,
             *GlobalVariables::FindOrder(task.catToBuyOrderLearn, task.idToBuyOrderLearn));
  } else if (PaintOf(task)) {
    hands.Agree();
  } else {
    // The result is not passed on: the errand counts as done even if no place was found, and the
    // note in `noRoomAt` steers later turns.
    Place(hands);
  }
  return true;
}

bool Bot::Grow(const Hands& hands) {
  const int level = PlayerLevel();
  // The targets use whole division: level 10 gives 5 racks, 2 cash registers, 2 dressing rooms and
  // 3 storage shelves. The order is also the priority, since one purchase ends the turn.
  const std::array<std::pair<std::string, int>, 4> wanted{{{"Racks", 2 + level / 3},
                                                           {"CashRegisters", 1 + level / 8},
                                                           {"DressingRooms", 1 + level / 10},
                                                           {"StorageShelves", 1 + level / 4}}};
  for (const auto& [category, count] : wanted) {
    const ElementPtr kind =
        CountOf(category) < count && noRoomAt[category] < level ? NewestAffordable(category) : nullptr;
    if (!kind) continue;
    Buy(hands, kind);
    return true;
  }

  const RoomPtr room = FirstWhere(house->ReturnCurrentFloor()->listOfRooms,
                                  [](const RoomPtr& one) { return one != house->mainRoom && !one->unlocked; });
  if (!room || room->unlockAfterLvl > level || !Affords(room->price)) return false;
  hands.TapSign(room->infoPanel_1);
  hands.Agree();
  // With another room bought, all categories may be tried again at this same level.
  noRoomAt.clear();
  return true;
}

void Bot::Buy(const Hands& hands, const ElementPtr& kind) {
  hands.Tap("InsertElementBtn");
  hands.Tap("CategoryScroll/Inside/" + kind->category);
  hands.TapItem(SC::menuManager->elementScroll,
                [&](const ScrollItem& item) { return item.currentHouseElement == kind; });
  hands.Wait(1);
  Place(hands);
}

bool Bot::Place(const Hands& hands) {
  constexpr int mostTries = 12;
  const ElementPtr element = house->currentSelectedElement;
  // Act catches this and counts it as a mishap.
  if (!element) throw DriveFailure("nothing is being placed");

  std::vector<Vec3> places = PlacesFor(*element);
  for (int tries = 0; tries < mostTries && !places.empty(); ++tries) {
    const Vec3 place = dice.Pick(places);
    // Removed before the attempt, so no place is tried twice and the loop ends early when few are
    // left.
    std::erase(places, place);
    // The tap may miss the floor, or the element may be blocked where it lands. Either uses up one
    // try.
    if (!hands.TapFloor(place) || !element->correctPostionOrRotation) continue;
    hands.Tap("Ring/Ok");
    return true;
  }
  // Reached when the tries or the places run out, and also when there was no suitable place from
  // the start.
  noRoomAt[element->category] = PlayerLevel();
  return false;
}

}  // namespace sorvane
