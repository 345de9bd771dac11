/*
 * Builds the dialog that offers one gem for a short video; its Watch button calls
 * SkipWaitingAddGem on the menu manager.
 */
#include "content/panels/Panels.h"
#include "content/widgets/Motions.h"

namespace sorvane::Panels {

using namespace Widgets;

void BuildGemPanel(const Stage& stage) {
  const DialogParts dialog = stage.MenuDialog("BuyGems", {560, 490}, "_freeGem", "Free gem", Tone::Plum);
  // The gem counter opens this menu at a press, and BuildCoinShop copies it while building, so it
  // must be set before that runs.
  stage.menus->popUpBuyGems = dialog.root.Get<Menu>();

  const Widget well = Plate(dialog.card, "Prize", Color::Hex(0xE9D3F3), 22).AlongTop(awningDepth + 20, 200, 30);
  Rays(well, Colors::white).Sized(Vec2{200});
  Icon(well, "Gem", "Gem").Sized(Vec2{140})->Add<Animator>(Motions::Pulse());
  Heading(well, "Amount", "+1", 44).Around(Anchor::center, {96, -48}, {100, 60});

  Label(dialog.card, "_gemOffer", "Watch a short video to earn a gem.", 24).AlongBottom(116, 82, 40);
  TextButton(dialog.card, "WatchVideoBtn", "_watch", "Watch", Tone::Mint, {280, 76}, "Video")
      .At(Anchor::bottom, {0, 34}, {280, 76})
      .OnClick(stage.menus, &MenuManager::SkipWaitingAddGem, false);
}

}  // namespace sorvane::Panels
