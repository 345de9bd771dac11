/*
 * Builds a random quest in its constructor: first the tasks, then the validity and name that
 * follow from them, then the rewards from the entry for the player's level. It also raises the
 * count in SC::questManager, so that manager must exist, with at least one large boss image,
 * before a quest is drawn.
 */
#include "simulation/quests/Quest.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/GlobalVariables.h"
#include "core/SC.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "simulation/economy/ExperienceManager.h"
#include "simulation/quests/QuestManager.h"

namespace sorvane {
namespace {

constexpr int lastBeginnerLevel = 5;
constexpr int mostBeginnerTasks = 2;
constexpr int firstLevelExperience = 400;
// Integer division cuts a draw down to this step: 57 becomes 50, and a draw below 10 becomes 0.
constexpr int rewardStep = 10;
constexpr int numOfTips = 4;
constexpr int questsBetweenGems = 10;
constexpr int mostGems = 2;

/// A round number from `least` to below `limit`.
int DrawReward(int least, int limit) { return Random().Int(least, std::max(limit, 1) - 1) / rewardStep * rewardStep; }

std::vector<SubQuest> DrawTasks(int level) {
  const int mostTasks = level <= lastBeginnerLevel ? mostBeginnerTasks : GlobalVariables::numOfQuestsInQuests - 1;
  std::vector<SubQuest> tasks;
  // A failed or repeated draw uses up its attempt without a retry, so the list can end shorter
  // than planned, or empty.
  for (int attempts = Random().Int(1, mostTasks); attempts > 0; --attempts) {
    const SubQuest task(static_cast<int>(tasks.size()));
    const bool repeats = std::ranges::any_of(
        tasks, [&](const SubQuest& other) { return other.IsAbout(task.catToBuyOrderLearn, task.idToBuyOrderLearn); });
    if (task.created && !repeats) tasks.push_back(task);
  }
  return tasks;
}

std::string NameFor(const std::vector<SubQuest>& tasks) {
  std::string name;
  for (const SubQuest& task : tasks) {
    // Tasks of the kinds Sell, Buy, Sell give "Sell Buy ", with the closing space kept.
    if (!Contains(name, NameOf(task.typeOfQuest))) name += fmt::format("{} ", NameOf(task.typeOfQuest));
  }
  return name;
}

}  // namespace

Quest::Quest(int id) : id(id) {
  QuestManager& manager = *SC::questManager;
  const int level = ExperienceManager::Instance()->Level();
  const Level& entry = GlobalVariables::LevelEntry(level);

  bossType = Random().Int(0, static_cast<int>(manager.bossesLargeImages.size()) - 1);
  listOfSubQuests = DrawTasks(level);
  valid = !listOfSubQuests.empty();
  name = NameFor(listOfSubQuests);
  exp = level == 1 ? firstLevelExperience : DrawReward(entry.minQuestExp, entry.maxQuestExp);
  money = DrawReward(entry.minQuestCoins, entry.maxQuestCoins);
  questTip = Random().Int(0, numOfTips - 1);

  manager.questCount = CappedSum(manager.questCount, 1);
  Log::Info(fmt::format("SC.questManager.questCount {}", manager.questCount));
  // Counts 10, 20 and so on bring 1 or 2 gems; a quest without tasks moves the count too.
  if (manager.questCount % questsBetweenGems == 0) gems = Random().Int(1, mostGems);
}

}  // namespace sorvane
