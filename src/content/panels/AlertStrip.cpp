#include "content/panels/Panels.h"
#include "content/widgets/Motions.h"
#include "content/widgets/Skins.h"
#include "interface/menus/AnimationEvents.h"

namespace sorvane::Panels {

using namespace Widgets;

void BuildAlertStrip(const Stage& stage) {
  const Widget strip = Sliced(stage.canvas, "Alert", "Sign", 34).At(Anchor::topRight, {-170, -12}, {392, 78});
  Icon(strip, "Icon", "Bulb").Around(Anchor::left, {34, 3}, Vec2{60});
  stage.menus->textOfAlert = Heading(strip, "Text", "", 21).Fill({62, 16, 22, 11}).Get<Text>();

  const Vec2 home = strip.Rect().AnchoredPosition();
  strip->Add<CanvasGroup>()->blocksPointer = false;
  strip->Add<AnimationEvents>();
  stage.menus->alertAnim = strip->Add<Animator>(Motions::Slide("Open", "", home + Vec2{0, 100}, home, "StartAlert"));
}

}  // namespace sorvane::Panels
