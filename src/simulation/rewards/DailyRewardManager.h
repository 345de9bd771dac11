#pragma once

#include "engine/base/Clock.h"
#include "engine/scene/Node.h"

namespace sorvane {

class Image;

/// Pays the player for coming back seven days in a row. A day runs from the moment of the last collection.
class DailyRewardManager final : public Component {
 public:
  static constexpr int daysOfStreak = 7;

  int durationOfDayInSec = 86400;

  /// The template of a day's card, with the children "Number", "Today", "Coins", "Gems", "Collected", "Coin_particle"
  /// and "Gem_particle".
  Ref<Node> dayBtnRef;
  Ref<Image> procent;  ///< The streak's progress bar.
  Ref<Node> collectRewardBtn;

  int currentDay = 0;  ///< Rewards collected in this streak.

  void OnStart() override;

  void CollectReward();

 private:
  Routine WaitToShowDailyReward();
  void Initialize();
  void AddDayButton(int day);
  void FinishedDailyReward();
  Routine IncrementDay(int sec);
  void Offer();
  void SetStartValues(bool afterCollect);
  void ShowDay(int day, bool afterCollect);
  Routine LerpRewardProgress(bool closeMenu);

  Moment previousDate;
  RoutineHandle progress;
};

}  // namespace sorvane
