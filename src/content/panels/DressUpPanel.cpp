/*
 * Builds the panel for changing clothes: a card at the right of the screen with store tabs on its
 * left and a grid of designs beside them. The menu manager keeps the menu and both lists. Opening
 * and closing run through one state machine, which slides the card and fires the camera events
 * under a curtain.
 */
#include "content/panels/ListItems.h"
#include "content/panels/Panels.h"
#include "content/widgets/Motions.h"
#include "content/widgets/Skins.h"
#include "interface/lists/LazyLoadVerticalManager.h"
#include "interface/lists/ScrollItem.h"
#include "interface/menus/AnimationEvents.h"

namespace sorvane::Panels {
namespace {

using namespace Widgets;

constexpr int columns = 3;
constexpr Vec2 cellSize{168, 214};
constexpr float tabsWidth = 108;
// The grid gets what the tabs leave: 686 - (108 + 14) - 14 = 550 units, of which three cells of
// 168 take 504.
constexpr float cardWidth = 686;

/// The cameras change while a curtain covers the screen.
StateMachinePtr BehindCurtain(const Vec2& home) {
  constexpr float covered = 0.15F;
  constexpr float whole = 0.45F;
  // The card ends 28 units from the screen's right edge, so it must move more than 686 + 28 = 714
  // to be gone; this moves it 766.
  const Vec2 away = home + Vec2{cardWidth + 80, 0};
  // Full from 0.15 s to 0.2 s. Both camera events fire at 0.15 s, when nothing behind shows;
  // moving them outside that span would make the jump visible.
  const Curve curtain{{0, 0}, {covered, 1}, {covered + 0.05F, 1}, {whole, 0}};

  const ClipPtr opening = AnimationClip::Make("Opening", whole);
  opening->Opacity("Curtain", curtain)
      .AnchoredPosition("Card", {{covered, away}, {whole, home, Ease::OutBack}})
      .Event(covered, "LookAtHumanForEdit");
  const ClipPtr closing = AnimationClip::Make("Closing", whole);
  closing->Opacity("Curtain", curtain)
      .AnchoredPosition("Card", {{0, home}, {covered, away, Ease::In}})
      .Event(covered, "LookBackHumanForEdit");
  return Motions::OpenClose("IsOpen", opening, closing, "ResetObject");
}

Widget BuildStoreTabs(const Widget& card) {
  const Widget panel = Group(card, "Stores");
  // Both sides are measured from the card's left edge, so the tabs span 10 to 118 and end just
  // before the designs, which start at 122.
  panel.Rect().Stretch({10, 14, -tabsWidth - 10, awningDepth}, Anchor::bottomLeft, Anchor::topLeft);

  const Widget tab = ItemTemplate(ScrollColumn(panel, 4, 8).content).Sized({96, 94});
  const Widget face = Tile(tab, "Image");
  // Only the image is switched off, not its node, so selecting a tab means enabling this
  // component.
  Tile(face, "Selection", Tone::Gold).Get<Image>()->SetEnabled(false);
  Picture(Group(face, "BrandBag").Fill({10, 14, 10, 6}), "brandLogo", IconNamed("Dress"));
  tab.OnClick(tab.Get<ScrollItem>(), &ScrollItem::OnCurrentOrderCategoryClickChangeClothes);
  return panel;
}

Widget BuildDesigns(const Widget& card) {
  const Widget panel = Plate(card, "Designs", wellColor, 20).Fill({tabsWidth + 14, 20, 14, awningDepth + 8});
  const ScrollList grid = ScrollGrid(panel, columns, cellSize, 8, 12);
  grid.view->Add<LazyLoadVerticalManager>();
  CatalogueItem(grid.content, Offer::Design);
  return panel;
}

}  // namespace

void BuildDressUpPanel(const Stage& stage) {
  const Widget root = Group(stage.canvas, "ChangeClothes").Hidden();
  const Widget card = Card(root, "Card");
  card.Rect().Stretch({-cardWidth - 28, 14, 28, 128}, Anchor::bottomRight, Anchor::topRight);

  MenuManager& menus = *stage.menus;
  menus.changeClothes = root->Add<Menu>();
  menus.ordersCategoryScrollChangeClothes = BuildStoreTabs(card);
  menus.ordersScrollChangeClothes = BuildDesigns(card);
  Title(card, "_design", "Design", Tone::Plum);
  stage.lists->sortModeViews.push_back(
      stage.AfterTutorial(TabModeButtons(card)).Around(Anchor::topLeft, {68, -10}, {112, 54}));
  // The menu is passed by value here, so changeClothes has to be set before this line.
  stage.AfterTutorial(CloseButton(card)).OnClick(stage.menus, &MenuManager::LeaveMenu, menus.changeClothes);

  // Added after the card, so that it covers it. It stays in place when transparent and must let
  // presses through to the card.
  Group(root, "Curtain")->Add<Image>(nullptr, Palette::blush)->blocksPointer = false;
  root->Add<AnimationEvents>();
  // The clips are made from the card's resting position, so the card has to be placed before this.
  root->Add<Animator>(BehindCurtain(card.Rect().AnchoredPosition()));
}

}  // namespace sorvane::Panels
