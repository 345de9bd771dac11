#include "simulation/economy/GemsUISetter.h"

#include "engine/ui/Text.h"
#include "simulation/economy/CountingText.h"
#include "simulation/economy/GemsManager.h"

namespace sorvane {

void GemsUISetter::OnStart() { GemsManager::Instance()->gamesValueChanged.Add(this, &GemsUISetter::GemsChanged); }

void GemsUISetter::OnEnable() { gemsText->text = std::to_string(GemsManager::Instance()->Gems()); }

void GemsUISetter::GemsChanged(int gems, const MyEventArgs& /*change*/) {
  StartRoutine(CountText(gemsText, gems, duration));
}

void GemsUISetter::Test() {
  constexpr int testGems = 10;
  GemsManager::Instance()->AddGems(testGems, "AddGems", "Test");
}

}  // namespace sorvane
