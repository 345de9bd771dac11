#include "content/panels/Panels.h"
#include "content/widgets/Motions.h"
#include "content/widgets/Skins.h"
#include "interface/menus/AnimationEvents.h"

namespace sorvane::Panels {

using namespace Widgets;

void BuildAlertStrip(const Stage& stage) {
  const Widget strip = Sliced(stage.canvas, "Alert", "Sign", 34).Around(Anchor::top, {-90, -130}, {560, 74});
  Icon(strip, "Icon", "Bulb").Around(Anchor::left, {30, 6}, Vec2{76});
  stage.menus->textOfAlert = Heading(strip, "Text", "", 23).Fill({70, 15, 26, 11}).Get<Text>();

  const Vec2 home = strip.Rect().AnchoredPosition();
  strip->Add<CanvasGroup>()->blocksPointer = false;
  strip->Add<AnimationEvents>();
  stage.menus->alertAnim = strip->Add<Animator>(Motions::Slide("Open", "", home + Vec2{0, 60}, home, "StartAlert"));
}

}  // namespace sorvane::Panels
