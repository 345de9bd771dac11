/*
 * Writes the shop and the quests to the player's files when the game loses focus, when it quits,
 * or on request. Both writes are refused until `loaded` is set, so an unfinished load cannot
 * replace a saved game. It also schedules the notification that tells the player when the clothes
 * on the racks should be sold.
 */
#include "core/SaveManager.h"

#include <fmt/format.h>

#include "core/GlobalVariables.h"
#include "core/LanguageManager.h"
#include "core/SC.h"
#include "core/saves/PlayerFile.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "services/AndroidExtension.h"
#include "simulation/economy/ExperienceManager.h"
#include "simulation/racks/RackManager.h"
#include "simulation/storage/StorageManager.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

constexpr float secondsPerMinute = 60;

int NextNotificationId() {
  const int last = Settings::GetInt("NotificationId");
  // Starts again at 1 after the largest int, since adding to that would overflow.
  const int next = last == std::numeric_limits<int>::max() ? 1 : last + 1;
  Settings::SetInt("NotificationId", next);
  Settings::Save();
  return next;
}

}  // namespace

void SaveManager::OnFocus(bool focused) {
  if (!focused) SaveAll();
}

void SaveManager::OnQuit() { SaveAll(); }

bool SaveManager::SaveAll() {
  // Kept in a variable so that a failed shop write does not skip the quests; the result is true
  // only if both succeed.
  const bool shopSaved = SaveCurrentHouseDesign(false);
  return SaveCurrentActiveQuests(false) && shopSaved;
}

bool SaveManager::SaveCurrentHouseDesign(bool whareToSave) {
  return loaded && PlayerFile::Shop().Write(HouseDocument(), whareToSave);
}

bool SaveManager::SaveCurrentActiveQuests(bool whereToSave) {
  return loaded && PlayerFile::Quests().Write(QuestsDocument(), whereToSave);
}

void SaveManager::SendNotificationForSellClothes() {
  int pieces = 0;
  for (const ElementPtr& rack : SC::storageManager->listOfRacks) pieces += rack->refToRackManager->countOfClothes;
  Log::Info(fmt::format("COUNT TO SELL {}", pieces));
  if (pieces <= 0) return;

  const float perMinute = GlobalVariables::LevelEntry(ExperienceManager::Instance()->Level()).selPerMinute;
  // The delay is in seconds: 30 pieces at 2 per minute take 30 * 0.5 * 60 = 900.
  const int delay = RoundToInt(static_cast<float>(pieces) * (1 / perMinute) * secondsPerMinute);
  // The next start takes back only the last one, so an earlier one must not be left waiting.
  StorageManager::StopNotification();
  const int id = NextNotificationId();
  const std::string& text = LanguageManager::Instance()->notificationSell;
  AndroidExtension::CallMethod("sendNotification", text, delay, id);
  Log::Info(fmt::format("sendNotification {}    duration:   {} idOfNotification {}", text, delay, id));
}

}  // namespace sorvane
