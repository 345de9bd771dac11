/*
 * Offers a reward for each day of a streak, and keeps the streak's day and the time of the last
 * collection in the settings. After the opening camera move and the tutorial, it builds the day
 * cards, reads the stored state and decides whether to offer now, wait out the rest of the day or
 * start the streak over. CollectReward stores the new day, pays for it and redraws the cards. The
 * routine of the progress bar then closes the menu. Throughout, currentDay counts the rewards
 * already collected, so the one on offer is currentDay + 1.
 */
#include "simulation/rewards/DailyRewardManager.h"

#include <fmt/format.h>

#include "core/SC.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/camera/CameraManager.h"
#include "interface/menus/MenuManager.h"
#include "simulation/economy/GemsManager.h"
#include "simulation/economy/MoneyManager.h"
#include "simulation/tutorial/TutorialManager.h"

namespace sorvane {
namespace {

struct Reward {
  int coins = 0;
  int gems = 0;
};

// Indexed by day minus one: day 3 pays 300 coins and 1 gem.
constexpr std::array<Reward, DailyRewardManager::daysOfStreak> rewards{
    {{100, 0}, {200, 0}, {300, 1}, {500, 0}, {600, 1}, {900, 0}, {0, 3}}};

constexpr std::string_view dayKey = "RewardedDay";
constexpr std::string_view dateKey = "RewardedDate";

/// Less time than this since the last collection is a first start, or a clock that was set back.
constexpr double noTimeAtAll = 2;

constexpr float firstDaySeconds = 2;
constexpr float barTolerance = 0.01F;

std::string NameOfDay(int day) { return fmt::format("Day_{}", day); }

void ShowAmount(const Ref<Node>& line, int amount) {
  line->SetActive(amount > 0);
  line->Find("Text")->Get<Text>()->text = std::to_string(amount);
  line->Get<Animator>()->SetBool("Show", true);
}

void Pay(int day) {
  const auto [coins, gems] = rewards.at(day - 1);
  if (coins > 0) MoneyManager::Instance()->AddMoney(coins, "DailyReward", std::to_string(day));
  if (gems > 0) GemsManager::Instance()->AddGems(gems, "DailyReward", std::to_string(day));
}

}  // namespace

void DailyRewardManager::OnStart() { StartRoutine(WaitToShowDailyReward()); }

Routine DailyRewardManager::WaitToShowDailyReward() {
  while (!SC::cameraManager->finishStartLerpingPos || !SC::tutorialManager->IsFinished()) co_await EndOfFrame{};
  Initialize();
  FinishedDailyReward();
}

void DailyRewardManager::Initialize() {
  dayBtnRef->SetActive(false);
  for (int day = 1; day <= daysOfStreak; ++day) AddDayButton(day);

  // Without a stored day, or with a date that yields no moment, the streak starts at 0 and the
  // last collection counts as now. FinishedDailyReward then sees almost no time gone and offers at
  // once.
  const std::optional<Moment> collected =
      Settings::Has(dayKey) ? Clock::Parse(Settings::GetString(dateKey)) : std::nullopt;
  currentDay = collected ? std::clamp(Settings::GetInt(dayKey), 0, daysOfStreak) : 0;
  previousDate = collected.value_or(Clock::Now());
}

void DailyRewardManager::AddDayButton(int day) {
  const Ref<Node> button = dayBtnRef->Clone(dayBtnRef->Parent());
  // ShowDay finds the card again by this name.
  button->name = NameOfDay(day);
  button->Find("Number")->Get<Text>()->text = std::to_string(day);
  button->SetLocalScale(Vec3{1});
  button->SetActive(true);
}

void DailyRewardManager::FinishedDailyReward() {
  const double seconds = std::chrono::duration<double>(Clock::Now() - previousDate).count();
  Log::Info(fmt::format("TOTAL SEC {}", -seconds));

  const int away = RoundToInt(static_cast<float>(seconds));
  // With a day of 86400 seconds, 3600 away means a wait of 82800. After 100000 the reward is
  // offered and the streak goes on, and from 172800 it starts over. A negative time does not wait
  // either, and keeps the streak.
  if (seconds >= noTimeAtAll && away < durationOfDayInSec) {
    StartRoutine(IncrementDay(durationOfDayInSec - away));
    return;
  }
  if (away >= 2 * durationOfDayInSec) currentDay = 0;
  Offer();
}

// Leaves currentDay alone in spite of its name; the day goes up when the reward is collected.
Routine DailyRewardManager::IncrementDay(int sec) {
  Log::Info(fmt::format("START AFTET SEC {}", sec));
  co_await Seconds{static_cast<float>(sec)};
  Offer();
}

void DailyRewardManager::Offer() {
  // After a full streak the next reward is day 1 again; an eighth day has no entry in the table.
  if (currentDay == daysOfStreak) currentDay = 0;
  SC::menuManager->dailyRewardMenu->Open();
  collectRewardBtn->SetActive(true);
  SetStartValues(false);
}

void DailyRewardManager::CollectReward() {
  // The button's own state is the guard: a second tap finds it hidden and pays nothing until the
  // next Offer.
  if (!collectRewardBtn->ActiveSelf()) return;
  collectRewardBtn->SetActive(false);

  ++currentDay;
  Settings::SetInt(dayKey, currentDay);
  Settings::SetString(dateKey, Clock::Format(Clock::Now()));
  Pay(currentDay);
  SetStartValues(true);
}

void DailyRewardManager::SetStartValues(bool afterCollect) {
  for (int day = 1; day <= daysOfStreak; ++day) ShowDay(day, afterCollect);
  // Two running routines would both pull at the bar, each towards its own target.
  progress.Stop();
  progress = StartRoutine(LerpRewardProgress(afterCollect));
}

// With currentDay at 2, an offer marks days 1 and 2 as collected and day 3 as today. After
// collecting, currentDay is 3, and card 3 shows the particles for what it paid.
void DailyRewardManager::ShowDay(int day, bool afterCollect) {
  const Ref<Node> button = dayBtnRef->Parent()->Find(NameOfDay(day));
  const auto [coins, gems] = rewards.at(day - 1);
  const bool collected = day <= currentDay;
  const bool justPaid = afterCollect && day == currentDay;

  ShowAmount(button->Find("Coins"), collected ? 0 : coins);
  ShowAmount(button->Find("Gems"), collected ? 0 : gems);
  button->Find("Collected")->SetActive(collected);
  button->Find("Today")->SetActive(!afterCollect && day == currentDay + 1);
  button->Find("Coin_particle")->SetActive(justPaid && coins > 0);
  button->Find("Gem_particle")->SetActive(justPaid && gems > 0);
}

Routine DailyRewardManager::LerpRewardProgress(bool closeMenu) {
  Log::Info(fmt::format("CURRENT DAY  {}", currentDay));
  // The bar spans the six steps between seven days: day 1 is empty, day 4 is 3/6 or half, and day
  // 7 is full.
  const float target = static_cast<float>(std::max(currentDay - 1, 0)) / (daysOfStreak - 1);
  if (target == 0) {
    procent->fillAmount = 0;
    // With an empty bar the loop below ends at once, so this pause keeps the menu up for a moment
    // after the first day's collection.
    co_await Seconds{firstDaySeconds};
  }
  // Each frame covers a share of the remaining gap, so the bar slows as it nears the target, and
  // the tolerance ends the loop.
  while (std::abs(procent->fillAmount - target) > barTolerance) {
    procent->fillAmount = Lerp(procent->fillAmount, target, Time::frame);
    co_await NextFrame{};
  }
  if (closeMenu) SC::menuManager->dailyRewardMenu->SetIsOpen(false);
}

}  // namespace sorvane
