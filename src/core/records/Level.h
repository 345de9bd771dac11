#pragma once

namespace sorvane {

/// One row of the level table.
struct Level {
  int id = 0;
  int exp = 0;             ///< Needed to leave this level.
  float selPerMinute = 1;  ///< The pace of selling while the game is closed; above 0.
  int minQuestCoins = 0;
  int maxQuestCoins = 0;
  int minQuestExp = 0;
  int maxQuestExp = 0;
  int numOfCustomers = 0;  ///< In the shop at once.
  int numOfQuests = 0;
};

}  // namespace sorvane
