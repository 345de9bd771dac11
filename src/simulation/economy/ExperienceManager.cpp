#include "simulation/economy/ExperienceManager.h"

#include "core/GlobalVariables.h"
#include "core/SC.h"
#include "core/records/MyEventArgs.h"
#include "engine/platform/Settings.h"
#include "interface/camera/CameraManager.h"
#include "interface/lists/ScrollManger.h"
#include "interface/menus/MenuManager.h"
#include "services/AnalyticsManager.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/quests/QuestManager.h"

namespace sorvane {
namespace {

constexpr std::string_view experienceKey = "experience";
constexpr std::string_view levelKey = "level";

void Keep(std::string_view key, int value) {
  Settings::SetInt(key, value);
  Settings::Save();
}

/// `least` is also the value of a first run.
int Load(std::string_view key, int least) {
  if (!Settings::Has(key)) Keep(key, least);
  return std::max(Settings::GetInt(key), least);
}

}  // namespace

void ExperienceManager::OnCreate() {
  experience = Load(experienceKey, 0);
  level = Load(levelKey, 1);
}

void ExperienceManager::AddExperience(int amount, std::string_view itemType, std::string_view itemId) {
  AnalyticsManager::Instance()->ResourceEvent(amount, "Experience", itemType, itemId);
  experience = CappedSum(experience, amount);

  const int threshold = GlobalVariables::LevelEntry(level).exp;
  const bool levelsUp = experience > threshold;
  if (levelsUp) {
    IncreseLevel();
    experience = CappedSum(experience, -static_cast<long long>(threshold));
    SC::questManager->usedCategories.clear();
    SC::questManager->UpdateAfterLevelUp();
    SC::customersManger->maxCustomersInSorvane = GlobalVariables::LevelEntry(level).numOfCustomers;
  }

  Keep(experienceKey, experience);
  experienceValueChanged(levelsUp ? -experience : experience, MyEventArgs("+"));
}

void ExperienceManager::IncreseLevel() {
  level = CappedSum(level, 1);
  AnalyticsManager::Instance()->CustomEvent("LevelUp", std::to_string(level));
  StartRoutine(WaitToShowLevelUp());
  Keep(levelKey, level);
  SC::scrollManger->RefreshOrdersCategoryScrollChangeClothes();
}

Routine ExperienceManager::WaitToShowLevelUp() {
  while (!SC::cameraManager->finishStartLerpingPos) co_await EndOfFrame{};
  SC::menuManager->ShowLevelUpPopUp();
}

}  // namespace sorvane
