/*
 * Fills the coin shop's labels from the pack tables whenever it is enabled, and trades gems for
 * coins when a pack is bought. After a purchase both balances are shown again; when the gems
 * cannot be taken, a video is loaded and the gems menu may open.
 */
#include "interface/popups/PopUpCoinsScript.h"

#include "core/GlobalVariables.h"
#include "core/SC.h"
#include "engine/ui/Text.h"
#include "interface/menus/MenuManager.h"
#include "simulation/economy/GemsManager.h"
#include "simulation/economy/MoneyManager.h"

namespace sorvane {

using GlobalVariables::moneyAmounts;
using GlobalVariables::moneyCost;

void PopUpCoinsScript::OnEnable() {
  for (std::size_t pack = 0; pack < moneyAmounts.size(); ++pack) {
    if (pack < coinsAmount.size()) coinsAmount[pack]->text = std::to_string(moneyAmounts[pack]);
    // `moneyCost` is read at the index that runs over `moneyAmounts`, so the two tables must stay
    // in step.
    if (pack < coinsCost.size()) coinsCost[pack]->text = std::to_string(moneyCost[pack]);
  }
  UpdateCoinsText();
}

void PopUpCoinsScript::UpdateCoinsText() const {
  currentCoinsText->text = std::to_string(MoneyManager::Instance()->Money());
  currentGemsText->text = std::to_string(GemsManager::Instance()->Gems());
}

void PopUpCoinsScript::AddCoins(int pack) {
  const std::string number = std::to_string(pack);
  // The gems go first, and coins are added only once they are taken. An index outside the cost
  // table throws before any gem is spent.
  if (GemsManager::Instance()->ReduceGems(moneyCost.at(pack), "Purchase", "Coins_Pack" + number)) {
    MoneyManager::Instance()->AddMoney(moneyAmounts.at(pack), "Purchase", "Pack" + number);
    UpdateCoinsText();
    return;
  }
  SC::menuManager->LoadVideo();
  if (SC::menuManager->AddGemsBtnEnabled()) SC::menuManager->ShowMenu(diamondsMenu);
}

}  // namespace sorvane
