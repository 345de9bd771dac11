#pragma once

#include <memory>
#include <string>
#include <vector>

#include "simulation/quests/SubQuest.h"

namespace sorvane {

/// A few tasks, and the reward for doing them all.
struct Quest {
  int id = 0;        ///< Its place in the list when it was made; two quests may come to share one.
  std::string name;  ///< The kinds of its tasks.
  std::vector<SubQuest> listOfSubQuests;
  int exp = 0;
  int money = 0;
  int gems = 0;
  bool finished = false;  ///< The reward waits to be collected.
  int bossType = 0;       ///< The quest giver's picture.
  int questTip = 0;
  bool valid = false;  ///< The draw found at least one task.

  Quest() = default;
  /// Draws a quest for the player's level.
  explicit Quest(int id);
};

using QuestPtr = std::shared_ptr<Quest>;

}  // namespace sorvane
