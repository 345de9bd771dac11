/*
 * Builds the alert strip in the top right corner and leaves its text and its slide animation with
 * the menus.
 */
#include "content/panels/Panels.h"
#include "content/widgets/Motions.h"
#include "interface/menus/AnimationEvents.h"

namespace sorvane::Panels {

using namespace Widgets;

void BuildAlertStrip(const Stage& stage) {
  const Widget strip = Card(stage.canvas, "Alert").At(Anchor::topRight, {-174, -12}, {386, 76});
  Icon(strip, "Icon", "Bulb").Around(Anchor::left, {38, 3}, Vec2{56});
  stage.menus->textOfAlert = Label(strip, "Text", "", 21).Fill({66, 13, 18, 8}).Get<Text>();

  // Read after the strip has been placed, so the slide starts 100 above that position and ends
  // exactly on it.
  const Vec2 home = strip.Rect().AnchoredPosition();
  strip->Add<CanvasGroup>()->blocksPointer = false;
  strip->Add<AnimationEvents>();
  stage.menus->alertAnim = strip->Add<Animator>(Motions::Slide("Open", "", home + Vec2{0, 100}, home, "StartAlert"));
}

}  // namespace sorvane::Panels
