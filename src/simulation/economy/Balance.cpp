#include "simulation/economy/Balance.h"

#include <algorithm>
#include <limits>

#include "engine/platform/Settings.h"
#include "services/AnalyticsManager.h"

namespace sorvane {

int CappedSum(int value, long long amount) {
  return static_cast<int>(std::clamp<long long>(value + amount, 0, std::numeric_limits<int>::max()));
}

void Balance::Open(int startAmount, std::string_view startLabel) {
  if (Settings::Has(key)) {
    amount = std::max(Settings::GetInt(key), 0);
  } else {
    Add(startAmount, "Reward", startLabel);
  }
}

void Balance::Add(int gain, std::string_view itemType, std::string_view itemId) {
  AnalyticsManager::Instance()->ResourceEvent(gain, currency, itemType, itemId);
  Store(CappedSum(amount, gain));
}

bool Balance::Reduce(int cost, std::string_view itemType, std::string_view itemId) {
  const int change = -std::max(cost, -std::numeric_limits<int>::max());
  AnalyticsManager::Instance()->ResourceEvent(change, currency, itemType, itemId);
  if (cost > amount) return false;
  Store(CappedSum(amount, change));
  return true;
}

void Balance::Store(int newAmount) {
  amount = newAmount;
  Settings::SetInt(key, amount);
  Settings::Save();
}

}  // namespace sorvane
