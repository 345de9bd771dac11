#pragma once

#include <map>

#include "app/Hands.h"
#include "core/records/ClothesOrder.h"
#include "engine/base/Random.h"
#include "simulation/quests/Quest.h"

namespace sorvane {

/// A plain player past the tutorial. She keeps her racks full of her newest dresses, follows her quests and lets the
/// shop grow with her level. She never pays to skip a wait. She reads the game's state as a player reads the screen.
class Bot {
 public:
  /// One errand, or a moment of watching the shop.
  void Act(Driver& driver);

  int questsCollected = 0;
  int questsSkipped = 0;
  /// Errands that something got in the way of, by what it was.
  std::map<std::string, int> mishaps;

 private:
  bool CollectQuest(const Hands& hands);
  bool HangOrder(const Hands& hands);
  bool Restock(const Hands& hands);
  bool FollowQuest(const Hands& hands);
  bool Design(const Hands& hands);
  bool Grow(const Hands& hands);

  bool CanDo(const SubQuest& task) const;
  bool Do(const Hands& hands, const QuestPtr& quest, const SubQuest& task);
  void Buy(const Hands& hands, const ElementPtr& kind);
  /// Finds the selected element a place and pays for it.
  bool Place(const Hands& hands);

  Dice dice{5};
  /// The level at which a category last found no place.
  std::map<std::string, int> noRoomAt;
};

}  // namespace sorvane
