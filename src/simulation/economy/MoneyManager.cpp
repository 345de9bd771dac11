#include "simulation/economy/MoneyManager.h"

#include "core/GlobalVariables.h"
#include "core/records/MyEventArgs.h"

namespace sorvane {

void MoneyManager::OnCreate() { money.Open(GlobalVariables::startMoney, "StartMoney"); }

void MoneyManager::AddMoney(int amount, std::string_view itemType, std::string_view itemId) {
  money.Add(amount, itemType, itemId);
  moneyValueChanged(Money(), MyEventArgs("+"));
}

bool MoneyManager::ReduceMoney(int amount, std::string_view itemType, std::string_view itemId) {
  const bool paid = money.Reduce(amount, itemType, itemId);
  moneyValueChanged(Money(), MyEventArgs(paid ? "-" : "noMoney"));
  return paid;
}

}  // namespace sorvane
