/*
 * Tracks the active quests from draw to reward. The Finish calls for tasks and SellCloth find the
 * matching tasks through TasksAbout and mark them done, and IsFinishedQuest then flags the quests
 * with no open task and alerts the player. FinishQuest pays a quest and passes it to
 * RemoveCurrentQuest, which draws a new one for the same place.
 */
#include "simulation/quests/QuestManager.h"

#include "core/GlobalVariables.h"
#include "core/Lists.h"
#include "core/SC.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "interface/lists/ScrollManger.h"
#include "interface/menus/MenuManager.h"
#include "simulation/economy/ExperienceManager.h"
#include "simulation/economy/GemsManager.h"
#include "simulation/economy/MoneyManager.h"
#include "simulation/storage/StorageManager.h"

namespace sorvane {
namespace {

constexpr int replacementAttempts = 5;

/// The tasks of all the quests that are about one item.
std::vector<SubQuest*> TasksAbout(const std::vector<QuestPtr>& quests, const std::string& category, int xmlId) {
  // The pointers lead into the quests' own task vectors, so they hold only while those quests and
  // vectors stay as they are.
  std::vector<SubQuest*> tasks;
  for (const QuestPtr& quest : quests) {
    for (SubQuest& task : quest->listOfSubQuests) {
      if (task.IsAbout(category, xmlId)) tasks.push_back(&task);
    }
  }
  return tasks;
}

void ShowRewardLine(const Ref<Node>& line, int amount) {
  line->SetActive(amount != 0);
  line->Find("Text")->Get<Text>()->text = std::to_string(amount);
}

}  // namespace

void QuestManager::OnStart() { StartRoutine(CountDesignsFinishedWhileClosed()); }

/// The shop is loaded before its quests, so these designs found no task to finish.
Routine QuestManager::CountDesignsFinishedWhileClosed() {
  co_await EndOfFrame{};
  for (const ClothesOrderPtr& design : SC::storageManager->listOfLearningClothesInStorage) {
    if (design->learned && HasFinishSubQuest(design->category, design->XML_ID, QuestType::Learn)) {
      FinishLearnSubQuest(design->category, design->XML_ID);
    }
  }
}

void QuestManager::AddQuest(const QuestPtr& quest, int index) {
  listOfActiveQuests.insert(listOfActiveQuests.begin() + index, quest);
}

void QuestManager::CreateQuest() {
  const auto quest = std::make_shared<Quest>(static_cast<int>(listOfActiveQuests.size()));
  // A quest without tasks is dropped with no second try, so UpdateAfterLevelUp can end below the
  // number it wants.
  if (quest->valid) AddQuest(quest);
  SC::scrollManger->RefreshQuestScroll();
}

void QuestManager::CreateQuest(int index) {
  // If five draws in a row yield no tasks, nothing is inserted and the list stays one quest
  // shorter after a removal.
  for (int attempt = 0; attempt < replacementAttempts; ++attempt) {
    const auto quest = std::make_shared<Quest>(index);
    if (!quest->valid) continue;
    AddQuest(quest, index);
    return;
  }
}

void QuestManager::UpdateAfterLevelUp() {
  const int wanted = GlobalVariables::LevelEntry(ExperienceManager::Instance()->Level()).numOfQuests;
  for (auto count = std::ssize(listOfActiveQuests); count < wanted; ++count) CreateQuest();
}

void QuestManager::FinishSubQuest(int xmlId, const std::string& category, QuestType qType) {
  for (SubQuest* task : TasksAbout(listOfActiveQuests, category, xmlId)) {
    if (task->typeOfQuest == qType) task->finished = true;
  }
  IsFinishedQuest();
}

void QuestManager::FinishOrderSubQuest(const std::string& category, int idOfEl) {
  FinishSubQuest(idOfEl, category, QuestType::Order);
}

void QuestManager::FinishLearnSubQuest(const std::string& category, int idOfEl) {
  FinishSubQuest(idOfEl, category, QuestType::Learn);
}

void QuestManager::SellCloth(const ClothesOrderPtr& order, bool refreshScrolls) {
  const std::vector<SubQuest*> tasks = TasksAbout(listOfActiveQuests, order->category, order->XML_ID);
  for (SubQuest* task : tasks) CountPiece(*task, refreshScrolls);
  // With refreshScrolls false the counts still fall, but flagging whole quests waits for a later
  // IsFinishedQuest.
  if (!refreshScrolls || tasks.empty()) return;

  SC::scrollManger->RefreshSubQuestsPanel(SC::scrollManger->currentSelectedQuest);
  IsFinishedQuest();
}

void QuestManager::CountPiece(SubQuest& task, bool refreshScrolls) const {
  // The count goes on below zero afterwards, so the step from 1 to 0 is what finishes the task:
  // from 3, the third sale does so and a fourth does nothing more.
  const bool wasLast = task.countToBuyOrderLearn == 1;
  task.countToBuyOrderLearn = CappedSum(task.countToBuyOrderLearn, -1);
  if (!wasLast) return;

  // The lists lose their quest marks.
  task.finished = true;
  SC::scrollManger->RefreshOrderedClothesScroll();
  if (HasFinishSubQuest(task.catToBuyOrderLearn, task.idToBuyOrderLearn, QuestType::Order)) return;
  // SelectStoreOf also changes the selected store, and as the first operand it does so even when
  // refreshScrolls is false.
  if (SelectStoreOf(task) && refreshScrolls) SC::scrollManger->RefreshOrdersScroll();
}

bool QuestManager::HasFinishSubQuest(const std::string& category, int idOfEl, QuestType type) const {
  return std::ranges::any_of(TasksAbout(listOfActiveQuests, category, idOfEl),
                             [type](const SubQuest* task) { return !task->finished && task->typeOfQuest == type; });
}

bool QuestManager::HasFinishSubQuest(const std::string& category, int idOfEl) const {
  // With no matching task all_of holds, so the answer is false.
  return !std::ranges::all_of(TasksAbout(listOfActiveQuests, category, idOfEl), &SubQuest::finished);
}

void QuestManager::IsFinishedQuest() {
  bool anyDone = false;
  for (const QuestPtr& quest : listOfActiveQuests) {
    // An empty task list would pass as done, so a quest without tasks must not get into the active
    // list.
    if (!std::ranges::all_of(quest->listOfSubQuests, &SubQuest::finished)) continue;
    anyDone = true;
    // The exchange lets the alert appear once per quest, though later checks meet the same
    // finished quest until it is removed.
    if (!std::exchange(quest->finished, true)) SC::menuManager->ShowAlertWithMessage(Message::questFinished);
  }
  if (anyDone) SC::scrollManger->RefreshQuests();
}

// The pointer is taken by value, which keeps the quest alive after the list drops it. A second
// call for the same quest finds it unlisted and pays nothing.
void QuestManager::FinishQuest(QuestPtr currentQuest) {
  if (!Holds(listOfActiveQuests, currentQuest)) return;
  const Quest& quest = *currentQuest;
  if (quest.gems > 0) gemsParticles->Play();
  if (quest.exp > 0) expParticles->Play();
  if (quest.money > 0) coinsParticles->Play();

  const std::string itemId = std::to_string(quest.id);
  GemsManager::Instance()->AddGems(quest.gems, "FinishedQuest", itemId);
  ExperienceManager::Instance()->AddExperience(quest.exp, "FinishedQuest", itemId);
  MoneyManager::Instance()->AddMoney(quest.money, "FinishedQuest", itemId);
  RemoveCurrentQuest(std::move(currentQuest));
}

void QuestManager::RemoveCurrentQuest(QuestPtr currentQuest) {
  const auto place = std::ranges::find(listOfActiveQuests, currentQuest);
  if (place == listOfActiveQuests.end()) return;

  // Computed before the erase, which invalidates `place`. The insert stays in range even for the
  // last quest: of 3, index 2 is the end of the remaining 2.
  const auto index = static_cast<int>(place - listOfActiveQuests.begin());
  listOfActiveQuests.erase(place);
  CreateQuest(index);
  if (index < std::ssize(listOfActiveQuests) - 1) SC::scrollManger->currentSelectedQuest = listOfActiveQuests[index];
}

void QuestManager::SetReward(const QuestPtr& quest) const {
  ShowRewardLine(rewardExp, quest->exp);
  ShowRewardLine(rewardCoins, quest->money);
  ShowRewardLine(rewardGems, quest->gems);
}

}  // namespace sorvane
