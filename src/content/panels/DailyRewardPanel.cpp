/*
 * Builds the dialog of daily gifts: a row for the day cards, a bar for the streak below it and a
 * button to collect. Only one card is made, as a hidden template. The DailyRewardManager receives
 * the template, the bar's fill and the button, and the button calls its CollectReward.
 */
#include "content/panels/DailyRewardPanel.h"

#include "content/widgets/Confetti.h"
#include "content/widgets/Motions.h"
#include "content/widgets/Widgets.h"
#include "interface/menus/Menu.h"
#include "simulation/rewards/DailyRewardManager.h"

namespace sorvane {
namespace {

using namespace Widgets;

constexpr Vec2 daySize{118, 196};
constexpr float daySpacing = 10;

// The animator sits on the prize but pops only the picture, which it finds by name, so the text
// below keeps still at "Show".
void AddPrize(const Widget& prizes, std::string name, std::string_view icon) {
  const Widget prize = Group(prizes, std::move(name)).Sized({100, 70});
  const Widget picture = Icon(prize, "Icon", icon).At(Anchor::top, {}, Vec2{50});
  Label(prize, "Text", "", 23).AlongBottom(0, 26);
  prize->Add<Animator>(Motions::Pop("Show", picture->name));
}

// Hidden at first and set to play on enable, so activating the node is all it takes to start the
// burst.
void AddBurst(const Widget& day, std::string name, std::string_view icon) {
  const Widget burst = Confetti(day, std::move(name), IconNamed(icon)).Floating().Hidden();
  burst.Get<ParticleSystem>()->playOnEnable = true;
}

/// The card lays out its two prizes; all else on it floats.
Widget DayCard(const Widget& week) {
  const Widget day = Column(week, "DayTemplate", 0).Sized(daySize).Hidden();
  // Only the prizes take part in the column. They start below the badge, which hangs 24 units into
  // the card, and two of 70 fit in the 196 - 38 = 158 that remain.
  day.Get<ColumnLayout>()->padding.top = 38;
  Plate(day, "Well", wellColor, 22).Floating();
  Tile(day, "Today", Tone::Gold).Fill({-5, -9, -5, -5}).Floating()->Add<Animator>(Motions::Pulse(1.03F));

  Label(day, "_day", "Day", 16, mutedColor).AlongTop(22, 20, 6).Floating().Get<Text>()->style.wraps = false;
  Picture(day, "Badge", SpriteNamed("Widgets/RoundRose")).Around(Anchor::top, {}, Vec2{48}).Floating();
  Heading(day, "Number", "", 24, Tone::Rose).Around(Anchor::top, {0, 2}, Vec2{40}).Floating();

  AddPrize(day, "Coins", "Coins");
  AddPrize(day, "Gems", "Gem");
  Icon(day, "Collected", "Done").Around(Anchor::center, {0, -14}, Vec2{76}).Floating();
  AddBurst(day, "Coin_particle", "Coin");
  AddBurst(day, "Gem_particle", "Gem");
  return day;
}

}  // namespace

Ref<Menu> BuildDailyRewardPanel(const Ref<DailyRewardManager>& manager, const Ref<Node>& parent) {
  const DialogParts dialog = Dialog(parent, "DailyReward", {960, 490});
  Title(dialog.card, "_dailyReward", "Daily gift", Tone::Gold);
  Label(dialog.card, "_comeBackDaily", "Come back every day for a bigger gift!", 23, mutedColor)
      .AlongTop(awningDepth + 6, 36, 40);

  // The bar runs from the middle of the first card to the middle of the last.
  constexpr float barLength = (DailyRewardManager::daysOfStreak - 1) * (daySize.x + daySpacing);
  // Centred like the row of cards, so its ends meet the middles of the outer cards: for seven days
  // it would be 6 * (118 + 10) = 768 long. It spans 118 to 138 from the bottom, between the
  // button, which ends at 100, and the cards, which start at 154.
  const Widget bar = ProgressBar(dialog.card, "Streak", Tone::Mint, 20).At(Anchor::bottom, {0, 118}, {barLength, 20});
  manager->procent = bar["Fill Area/Fill"].Get<Image>();
  manager->dayBtnRef = DayCard(Row(dialog.card, "Days", daySpacing).AlongBottom(154, daySize.y, 20));

  manager->collectRewardBtn =
      TextButton(dialog.card, "CollectGift", "_collectGift", "Collect", Tone::Mint, {280, 72}, "Gift")
          .At(Anchor::bottom, {0, 28}, {280, 72})
          .OnClick(manager, &DailyRewardManager::CollectReward);
  // Dialog is used here without a menu of its own being taken from it, so the root gets its Menu
  // now.
  return dialog.root->Add<Menu>();
}

}  // namespace sorvane
