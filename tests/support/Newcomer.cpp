/*
 * Plays the tutorial by looking at what is on the screen and answering it with one action. The
 * loop repeats this until its condition holds or the time is up.
 */
#include "support/Newcomer.h"

#include "core/SC.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiRect.h"
#include "interface/menus/MenuManager.h"
#include "simulation/tutorial/TutorialManager.h"

namespace sorvane::Newcomer {
namespace {

constexpr float secondsToLook = 0.8F;

}  // namespace

void Act(Driver& driver) {
  // Comes before the check for the end, so each act takes game time and the loop below reaches its
  // limit even when there is nothing to do.
  driver.Wait(secondsToLook);
  const TutorialManager& tutorial = *SC::tutorialManager;
  if (tutorial.IsFinished()) return;

  const Vec2 middle = Screen::Size() / 2.0F;
  // The first match wins: pop-ups are answered before the panels and the hand.
  if (SC::menuManager->levelUpMenu->Shown()) {
    driver.RunScript("until shown LevelUpScroll/OkBtn 8\nwait 1\ntap LevelUpScroll/OkBtn");
  } else if (SC::menuManager->infoPopUpBoss->Shown()) {
    driver.Run("tap InfoPopUpBoss/Card/Buttons/OkBtn");
  } else if (tutorial.moveMenu->Shown()) {
    // There and back, so the two drags cancel out.
    driver.Drag(middle - Vec2{100, 0}, middle + Vec2{100, 0}, 0.5F);
    driver.Drag(middle + Vec2{100, 0}, middle - Vec2{100, 0}, 0.5F);
  } else if (tutorial.rotateMenu->Shown()) {
    driver.RunScript("twist 60\ntwist -60");
  } else if (tutorial.zoomMenu->Shown()) {
    driver.RunScript("wheel 3\nwait 0.5\nwheel -3");
  } else if (tutorial.hand->node->Active()) {
    driver.Press(Vec2{tutorial.hand->node->Position()});
  }
}

bool PlayUntil(Driver& driver, const std::function<bool()>& condition, float seconds) {
  const double end = Time::Elapsed() + seconds;
  while (!condition() && Time::Elapsed() < end) Act(driver);
  // Asked again, so a condition met by the last act counts even past the limit.
  return condition();
}

}  // namespace sorvane::Newcomer
