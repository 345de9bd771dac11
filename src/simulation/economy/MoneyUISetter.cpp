#include "simulation/economy/MoneyUISetter.h"

#include "core/records/MyEventArgs.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "simulation/economy/CountingText.h"
#include "simulation/economy/MoneyManager.h"

namespace sorvane {

void MoneyUISetter::OnStart() {
  moneyText = node->Find("value")->Get<Text>();
  MoneyManager::Instance()->moneyValueChanged.Add(this, &MoneyUISetter::MoneyChanged);
  OnEnable();
}

void MoneyUISetter::OnEnable() {
  if (moneyText) moneyText->text = std::to_string(MoneyManager::Instance()->Money());
}

void MoneyUISetter::MoneyChanged(int money, const MyEventArgs& change) {
  StartRoutine(CountText(moneyText, money, duration));
  if (change.Data() != "noMoney") return;
  node->Get<Animator>()->SetTrigger("NoMoney");
  Log::Info("No money");
}

void MoneyUISetter::Test() {
  constexpr int testCoins = 22300;
  MoneyManager::Instance()->AddMoney(testCoins, "Reward", "Test");
}

}  // namespace sorvane
