#pragma once

#include <string>
#include <vector>

#include "simulation/quests/QuestType.h"

namespace sorvane {

/// One task of a quest.
struct SubQuest {
  using Categories = std::vector<std::string>;

  int id = 0;  ///< Its place in the quest.
  bool finished = false;
  QuestType typeOfQuest = QuestType::Buy;
  std::string nameOfItem;
  int idToBuyOrderLearn = 0;  ///< The item's catalogue id.
  std::string catToBuyOrderLearn;
  int countToBuyOrderLearn = 0;  ///< Still to do.
  bool created = false;          ///< The draw found a task.

  SubQuest() = default;
  /// Draws a task that the player can do now.
  explicit SubQuest(int id);

  bool IsAbout(const std::string& category, int xmlId) const {
    return idToBuyOrderLearn == xmlId && catToBuyOrderLearn == category;
  }

  // The categories in which a task of each kind can be drawn.

  static Categories CanCreateBuyQuest();
  static Categories CanCreateLearnQuest();
  static Categories CanCreateOrderQuest();
  static Categories CanCreateSellQuest();
  static Categories CanCreateTryQuest();

  void BuyQuest(Categories listOfCategories);
  void LearnQuest(Categories listOfCategories);
  void OrderQuest(Categories listOfCategories);
  void SellQuest(Categories listOfCategories);
  void TryQuest(Categories listOfCategories);
};

}  // namespace sorvane
