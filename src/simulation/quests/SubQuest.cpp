/*
 * Draws one random task that suits the player's current level. The constructor asks the CanCreate
 * methods for categories with at least one suitable item, drops the kinds that have none, and lets
 * the method of a randomly picked kind choose category and item. The same test must serve a kind's
 * CanCreate method and its drawing method, or a pick could meet an empty list. When nothing fits,
 * created stays false and the caller has to discard the task.
 */
#include "simulation/quests/SubQuest.h"

#include "core/CategoryNames.h"
#include "core/GlobalVariables.h"
#include "core/Lists.h"
#include "core/SC.h"
#include "core/catalogues/Paints.h"
#include "engine/base/Random.h"
#include "simulation/economy/ExperienceManager.h"
#include "simulation/people/HumanManager.h"
#include "simulation/quests/QuestManager.h"
#include "simulation/storage/StorageManager.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

using Categories = SubQuest::Categories;
using ClothesTest = bool (*)(const ClothesOrder&);

// Cash registers become a subject for Buy tasks at this level; level 5 is still too low.
constexpr int firstLevelForRegisters = 6;

/// A catalogue entry that a task can be about.
struct Item {
  int xmlId = 0;
  std::string name;
};

int PlayerLevel() { return ExperienceManager::Instance()->Level(); }

// Paints and house elements live in separate catalogues, so the category decides which one is
// read. An item that unlocks at level 4 counts from level 4 on.
std::vector<Item> UnlockedIn(const std::string& category) {
  std::vector<Item> items;
  if (Paints::IsCategory(category)) {
    for (const auto& [xmlId, paint] : Paints::ById(category)) {
      if (paint->unlockAfterLvl <= PlayerLevel()) items.push_back({xmlId, paint->nameOfMat});
    }
  } else {
    for (const ElementPtr& element : GlobalVariables::dicOfListOfHouseElements.Get(category)) {
      if (element->unlockAfterLvl <= PlayerLevel()) items.push_back({element->XML_ID, element->name});
    }
  }
  return items;
}

bool SuitsBuying(const std::string& category) {
  if (category == CategoryNames::staticElements || category == CategoryNames::storageShelves) return false;
  if (category == CategoryNames::cashRegisters && PlayerLevel() < firstLevelForRegisters) return false;
  return !UnlockedIn(category).empty();
}

bool HasIdOf(const std::vector<ClothesOrderPtr>& orders, const ClothesOrder& kind) {
  return std::ranges::any_of(orders, [&](const ClothesOrderPtr& order) { return order->XML_ID == kind.XML_ID; });
}

// A piece passes from ToLearn to ToSell once it is learned; ToTry and ToOrder narrow ToSell by
// leaving out pieces already in use or in storage.
bool ToLearn(const ClothesOrder& kind) { return !kind.learned && kind.level <= PlayerLevel(); }
bool ToSell(const ClothesOrder& kind) { return kind.learned && kind.level <= PlayerLevel(); }
bool ToTry(const ClothesOrder& kind) { return ToSell(kind) && !HasIdOf(SC::humanManager->listOfUsedClothes, kind); }
bool ToOrder(const ClothesOrder& kind) {
  return ToSell(kind) && !HasIdOf(SC::storageManager->listOfOrderedClothesInStorage, kind);
}

std::vector<Item> ClothesIn(const std::string& category, ClothesTest suits) {
  std::vector<Item> items;
  for (const ClothesOrderPtr& kind : GlobalVariables::dicOfClothOredersByCategories.Get(category)) {
    if (suits(*kind)) items.push_back({kind->XML_ID, kind->nameOfOrder});
  }
  return items;
}

Categories CategoriesWith(ClothesTest suits) {
  Categories categories = GlobalVariables::namesOfOrderCategoryNames;
  // Categories without a fitting piece must go, since AssignClothes picks a category first and
  // then needs a candidate in it.
  std::erase_if(categories, [suits](const std::string& category) { return ClothesIn(category, suits).empty(); });
  return categories;
}

// There must be at least one candidate, as one is picked from them. Setting created is what lets
// DrawTasks keep the task.
void Assign(SubQuest& task, QuestType type, const std::string& category, const std::vector<Item>& candidates) {
  const Item& item = Random().Pick(candidates);
  task.typeOfQuest = type;
  task.catToBuyOrderLearn = category;
  task.idToBuyOrderLearn = item.xmlId;
  task.nameOfItem = item.name;
  task.countToBuyOrderLearn = 1;
  task.created = true;
}

void AssignClothes(SubQuest& task, QuestType type, const Categories& categories, ClothesTest suits) {
  const std::string& category = Random().Pick(categories);
  Assign(task, type, category, ClothesIn(category, suits));
}

/// 5 and 7 at the first two levels, then about twice the level.
int PiecesToSell() {
  constexpr int firstLevelWithSpread = 3;
  constexpr int fewestPieces = 5;
  const int level = PlayerLevel();
  if (level < firstLevelWithSpread) return 2 * (level - 1) + fewestPieces;
  // Level 10 gives 10 + 10 and a spread of -1 to 2, so 19 to 22. The long long keeps the inner sum
  // from overflowing before the cap applies.
  return CappedSum(level, static_cast<long long>(level) + Random().Int(-1, 2));
}

}  // namespace

SubQuest::SubQuest(int id) : id(id) {
  struct Kind {
    Categories categories;
    void (SubQuest::*draw)(Categories);
  };
  std::vector<Kind> kinds{{CanCreateBuyQuest(), &SubQuest::BuyQuest},
                          {CanCreateLearnQuest(), &SubQuest::LearnQuest},
                          {CanCreateOrderQuest(), &SubQuest::OrderQuest},
                          {CanCreateSellQuest(), &SubQuest::SellQuest},
                          {CanCreateTryQuest(), &SubQuest::TryQuest}};
  std::erase_if(kinds, [](const Kind& kind) { return kind.categories.empty(); });
  if (kinds.empty()) return;

  const Kind& kind = Random().Pick(kinds);
  (this->*kind.draw)(kind.categories);
}

Categories SubQuest::CanCreateBuyQuest() {
  Categories categories;
  std::ranges::copy_if(GlobalVariables::namesOfAllCategories, std::back_inserter(categories), SuitsBuying);
  return categories;
}

Categories SubQuest::CanCreateLearnQuest() { return CategoriesWith(ToLearn); }
Categories SubQuest::CanCreateOrderQuest() { return CategoriesWith(ToOrder); }
Categories SubQuest::CanCreateSellQuest() { return CategoriesWith(ToSell); }
Categories SubQuest::CanCreateTryQuest() { return CategoriesWith(ToTry); }

void SubQuest::BuyQuest(Categories listOfCategories) {
  Categories& used = SC::questManager->usedCategories;
  // A category serves one Buy task for as long as it stays in usedCategories. CanCreateBuyQuest
  // does not look at that list, so a picked Buy kind can still end here with no task made, which
  // costs DrawTasks one attempt.
  std::erase_if(listOfCategories, [&](const std::string& category) { return Holds(used, category); });
  if (listOfCategories.empty()) return;

  const std::string& category = Random().Pick(listOfCategories);
  Assign(*this, QuestType::Buy, category, UnlockedIn(category));
  used.push_back(category);
}

void SubQuest::LearnQuest(Categories listOfCategories) {
  AssignClothes(*this, QuestType::Learn, listOfCategories, ToLearn);
}
void SubQuest::OrderQuest(Categories listOfCategories) {
  AssignClothes(*this, QuestType::Order, listOfCategories, ToOrder);
}
void SubQuest::TryQuest(Categories listOfCategories) { AssignClothes(*this, QuestType::Try, listOfCategories, ToTry); }

void SubQuest::SellQuest(Categories listOfCategories) {
  AssignClothes(*this, QuestType::Sell, listOfCategories, ToSell);
  // Must follow AssignClothes, which sets the count to 1.
  countToBuyOrderLearn = PiecesToSell();
}

}  // namespace sorvane
