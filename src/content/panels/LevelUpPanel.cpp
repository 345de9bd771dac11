/*
 * Builds the level-up celebration: a shade with rays, a large badge, confetti and a card of newly
 * unlocked items. The root's state machine sets the timing by firing events, first for the
 * confetti and later for the card, which has an animator of its own. The parts are handed to the
 * experience setter and the menu, animation and particle managers, which drive them from there.
 */
#include "content/panels/ListItems.h"
#include "content/panels/Panels.h"
#include "content/widgets/Confetti.h"
#include "content/widgets/Motions.h"
#include "content/widgets/Skins.h"
#include "interface/ParticlesManager.h"
#include "interface/lists/LazyLoadManager.h"
#include "interface/menus/AnimationEvents.h"
#include "interface/menus/AnimationsManager.h"
#include "simulation/economy/ExperienceUISetter.h"

namespace sorvane::Panels {
namespace {

using namespace Widgets;

/// The confetti flies as the experience bar runs over and the badge takes its new number.
constexpr float confettiTime = 1;
constexpr float listTime = 2.2F;

StateMachinePtr Celebration() {
  const ClipPtr opening = AnimationClip::Make("Opening", listTime + 0.1F);
  opening->Opacity("", {{0, 0}, {Motions::openSeconds, 1}})
      .UniformScale(
          "Level/Badge",
          {{confettiTime - 0.3F, 1}, {confettiTime, 0.75F, Ease::In}, {confettiTime + 0.3F, 1.1F, Ease::OutBack}})
      .Event(confettiTime, "PlayLevelUpParticles")
      .Event(listTime, "OpenScrollForLevelUp");
  const ClipPtr closing = AnimationClip::Make("Closing", Motions::closeSeconds);
  closing->Opacity("", {{0, 1}, {Motions::closeSeconds, 0}});
  return Motions::OpenClose("IsOpen", opening, closing, "ResetObject");
}

/// Answers the level's number.
Ref<Text> BuildBadge(const Widget& root) {
  const Widget level = Group(root, "Level").Sized({700, 520});
  level->Add<Animator>(Motions::Pop("Show"));
  Heading(level, "_levelUp", "Level up!", 76, Tone::Rose).AlongTop(0, 110).Get<Text>()->style.wraps = false;
  const Widget badge =
      Picture(level, "Badge", SpriteNamed("Widgets/LevelBadge")).Around(Anchor::center, {0, -30}, Vec2{290});
  return Heading(badge, "level", "1", 104, Tone::Sky).Fill(Insets::All(64)).Get<Text>();
}

/// Fills the card at the levels beyond the catalogue, which unlock nothing.
void BuildLaurels(const Widget& card) {
  const Widget laurels = Group(card, "NoNews").AlongTop(awningDepth + 16, 232, 24).Hidden();
  // Mirrors a pair of stars about the badge. The badge reaches 110 from the middle and the large
  // star starts at 175 - 48 = 127, so they do not touch.
  for (const float side : {-1, 1}) {
    Icon(laurels, "Star", "Star").Around(Anchor::center, {side * 175, 0}, Vec2{96});
    Icon(laurels, "Star", "Star").Around(Anchor::center, {side * 275, 0}, Vec2{60});
  }
  const Widget badge =
      Picture(laurels, "Badge", SpriteNamed("Widgets/LevelBadge")).Around(Anchor::center, {}, Vec2{220});
  Heading(badge, "level", "", 78, Tone::Sky).Fill(Insets::All(48));
}

Widget BuildUnlocks(const Stage& stage, const Widget& root) {
  const Widget card = Card(root, "LevelUpScroll").Around(Anchor::center, {0, -16}, {900, 430});
  Title(card, "_levelUp", "Level up!", Tone::Rose);
  BuildLaurels(card);

  const Widget news = Group(card, "News");
  Label(news, "_newItems", "New in your shop", 26).AlongTop(awningDepth + 16, 40, 40);
  Plate(news, "Well", wellColor, 22).AlongTop(128, 184, 24);
  // The row hangs on the card and not in "News", so hiding "News" leaves it. It repeats the bounds
  // of "Well", and the two have to be moved together.
  const ScrollList row = ScrollRow(card, 10, 12);
  row.view.AlongTop(128, 184, 24)->Add<LazyLoadManager>();
  AddScrollBar(row);  // Five pictures fill it, and a level may bring more.
  // A hidden template. Five items of 152 take 760 of the 900 - 2 * 24 = 852 units across, while
  // six would need 912.
  const Widget item = Group(row.content, "BtnForInstantiate").Sized({152, 162}).Hidden();
  ItemFace(item, "Background", Color::Hex(0xFFE9B8), 13);
  Thumbnail(item, item->Add<LazyLoadManager>()).Fill({8, 14, 8, 8});

  // Takes the value of levelUpMenu now, so BuildLevelUpPanel sets it before it calls BuildUnlocks.
  TextButton(card, "OkBtn", "_great", "Great!", Tone::Mint, {260, 72})
      .At(Anchor::bottom, {0, 30}, {260, 72})
      .OnClick(stage.menus, &MenuManager::CloseMenu, stage.menus->levelUpMenu);
  // Its bool is "Open", apart from the root's "IsOpen", so the card can come up after the
  // celebration has begun.
  stage.Manager<AnimationsManager>()->levelUpScrollAnimator = card->Add<Animator>(Motions::Pop("Open"));
  return card;
}

// A piece released at 1 s lives until 2.8 to 4 s, so paper is still in the air when the card's
// event fires at 2.2 s.
Ref<ParticleSystem> BuildConfetti(const Widget& root) {
  const Ref<ParticleSystem> system = Confetti(root, "Confetti", SpriteNamed("Widgets/Paper"), 90).Get<ParticleSystem>();
  system->colors = {Palette::rose, Palette::gold, Palette::mint, Palette::sky, Colors::white};
  system->speed = {700, 1900};
  system->size = {20, 34};
  system->lifetime = {1.8F, 3};
  system->spin = {-400, 400};
  return system;
}

}  // namespace

void BuildLevelUpPanel(const Stage& stage) {
  const Widget root = Group(stage.canvas, "LevelUp").Hidden();
  root->Add<CanvasGroup>();
  root->Add<AnimationEvents>();
  stage.menus->levelUpMenu = root->Add<Menu>();
  Group(root, "Shade")->Add<Image>(nullptr, Color::Hex(0x3A1245, 0.8F));
  Rays(root, Color::Hex(0xFFD98A)).Around(Anchor::center, {0, -30}, Vec2{1100});

  // Searches the canvas for the setter that BuildExperience adds, so the counters have to be built
  // first. The setter then holds this badge's number besides the one in the bar.
  stage.canvas->GetInSubtree<ExperienceUISetter>()->level1 = BuildBadge(root);
  stage.menus->levelUpScroll = BuildUnlocks(stage, root);
  // Built after the card, so that the paper flies in front of it.
  stage.Manager<ParticlesManager>()->levelUpParticles = BuildConfetti(root);
  root->Add<Animator>(Celebration());
}

}  // namespace sorvane::Panels
