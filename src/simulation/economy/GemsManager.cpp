#include "simulation/economy/GemsManager.h"

#include "core/GlobalVariables.h"
#include "core/records/MyEventArgs.h"

namespace sorvane {

void GemsManager::OnCreate() { gems.Open(GlobalVariables::startGems, "StartGems"); }

void GemsManager::AddGems(int amount, std::string_view itemType, std::string_view itemId) {
  gems.Add(amount, itemType, itemId);
  gamesValueChanged(Gems(), MyEventArgs("+"));
}

bool GemsManager::ReduceGems(int amount, std::string_view itemType, std::string_view itemId) {
  if (!gems.Reduce(amount, itemType, itemId)) return false;
  gamesValueChanged(Gems(), MyEventArgs("-"));
  return true;
}

}  // namespace sorvane
