/*
 * Lays out the quest dialog in three columns: the list of quest givers, the chosen giver with a
 * speech bubble, and the tasks with their reward. `BuildQuestPanel` creates the dialog first,
 * because the helpers build into its card, and gives them one shared `QuestManager` to fill with
 * handles. The quest button and the task row are hidden templates. The reward bursts are built
 * outside the dialog, on the canvas.
 */
#include <fmt/format.h>

#include "content/panels/ListItems.h"
#include "content/panels/Panels.h"
#include "content/widgets/Confetti.h"
#include "content/widgets/Motions.h"
#include "core/GlobalVariables.h"
#include "interface/lists/LazyLoadManager.h"
#include "interface/lists/ScrollItem.h"
#include "simulation/quests/QuestManager.h"

namespace sorvane::Panels {
namespace {

using namespace Widgets;

// Across the width of 1080 the list takes 14 to 144, the giver 150 to 520, and the tasks 538 to
// 1058. Changing one column means checking its neighbours.
constexpr Vec2 cardSize{1080, 620};
constexpr float top = awningDepth + 14;
constexpr float bottom = 24;
constexpr float tasksWidth = 520;
constexpr float taskHeight = 108;
// The distance from one row's top to the next: a row of 108 and a gap of 7. The empty places and
// the real rows both depend on it.
constexpr float taskStep = 115;
constexpr int questGivers = 4;

void BuildQuestList(const Stage& stage, const Widget& card, QuestManager& quests) {
  // It starts right at the awning's edge and, as `top` is 14 more than the awning, ends 14 above
  // the card's bottom.
  const Widget list = Group(card, "QuestList").At(Anchor::topLeft, {14, -awningDepth}, {130, cardSize.y - top});
  const Widget content = ScrollColumn(list, 6, 14).content;

  // Replaces the catalogue size that `ItemTemplate` sets.
  const Widget item = ItemTemplate(content).Sized({104, 100});
  Tile(item, "Deselected");
  // Lies over the deselected tile but under the picture, so showing it is enough to mark the
  // choice.
  Tile(item, "Selected", Tone::Gold).Hidden();
  Picture(item, "BossType", nullptr).Fill({8, 12, 8, 5});
  Icon(item, "Bulb", "Done").Around(Anchor::topRight, {-10, -10}, Vec2{38})->Add<Animator>(Motions::Pulse(1.16F, 0.9F));
  // The template goes to the list manager, while the `QuestManager` gets the column that holds it.
  stage.lists->questBtn = item.OnClick(item.Get<ScrollItem>(), &ScrollItem::OnQuestClick);
  quests.rootOfQuestBtns = content;
}

void BuildQuestGiver(const Widget& card, QuestManager& quests) {
  const Widget frame = Plate(card, "Giver", Color::Hex(0xFBD5DF), 22);
  frame.At(Anchor::topLeft, {150, -top}, {370, cardSize.y - top - bottom});
  Rays(frame, Colors::white.WithAlpha(0.8F)).Around(Anchor::bottom, {0, 200}, Vec2{370});
  quests.largeBossImage = Picture(frame, "Boss", nullptr).At(Anchor::bottom, {}, Vec2{350});

  const Widget bubble = Plate(frame, "Bubble", Colors::white, 22).AlongTop(12, 140, 12);
  // Centred 12 below the bubble's edge, the tail of 28 overlaps it by 2 and leaves no seam.
  Picture(bubble, "Tail", SpriteNamed("Widgets/Tail"))
      .Around(Anchor::bottom, {92, -12}, Vec2{28})
      ->SetLocalEuler({0, 0, 90});
  quests.tip = Label(bubble, "Tip", "", 23).Fill({16, 10, 16, 10});

  // Both lists grow in step, so one index finds the large picture and the thumbnail of the same
  // giver. Sprites numbered 0 to 3 are needed in both sets.
  for (int giver = 0; giver < questGivers; ++giver) {
    quests.bossesLargeImages.push_back(SpriteNamed(fmt::format("QuestGivers/Large{}", giver)));
    quests.bossesThumbsImages.push_back(SpriteNamed(fmt::format("QuestGivers/Thumb{}", giver)));
  }
}

// The row is read from left to right: picture, type, a tag, and the round arrow. "Finished" lies
// over everything but the picture, so it stands in for the rest once the task is done.
Widget BuildTaskRow(const Widget& rows) {
  const Widget row = Pressable(Tile(rows, "ButtonForInstantiate")).Sized({tasksWidth, taskHeight}).Hidden();
  const Widget well = Plate(row, "Well", Color::Hex(0xFCDFE7), 13).At(Anchor::left, {8, 3}, {104, 88});
  row->Add<LazyLoadManager>()->imageObj = Picture(well, "Thumb", nullptr);

  // The right inset of 222 keeps the text 16 clear of the tags, which begin 94 + 112 = 206 from
  // the right edge.
  const Ref<Text> type = Label(Group(row, "TypeHolder").Fill({126, 12, 222, 6}), "Type", "", 28).Get<Text>();
  type->style.horizontal = Align::Start;
  type->style.wraps = false;
  // This tag and the price tag below share one rectangle, so only one of them can be readable at a
  // time.
  PriceTag(row, "CountImg", "Hanger", "Count", {112, 36}).At(Anchor::right, {-94, 3}, {112, 36});
  PriceTag(row, "Price", "Coin", "Count", {112, 36}).At(Anchor::right, {-94, 3}, {112, 36});

  const Widget go = Picture(row, "Go", SpriteNamed("Widgets/RoundMint")).At(Anchor::right, {-14, 3}, Vec2{70});
  Icon(go, "Icon", "Next").Around(Anchor::center, {0, 3}, Vec2{42});

  const Widget finished = Group(row, "Finished").Fill({126, 12, 18, 6}).Hidden();
  Label(finished, "_done", "Done!", 28, Color::Hex(0x27976F)).Fill({0, 0, 70, 0}).Get<Text>()->style.horizontal =
      Align::Start;
  Icon(finished, "Icon", "Done").At(Anchor::right, {}, Vec2{62});
  return row;
}

void BuildReward(const Stage& stage, const Widget& column, QuestManager& quests) {
  const Widget box = Plate(column, "Reward", wellColor, 22).AlongBottom(0, 170);
  const Widget line = Row(box, "Lines", 12).AlongTop(16, 48, 14);
  Label(line, "_reward", "Reward", 21, mutedColor).Sized({108, 40}).Get<Text>()->style.wraps = false;
  // Makes a price tag with a white back. The heading and the three tags take 108 + 128 + 120 + 86,
  // with three gaps of 12 that is 478, and the line offers 492.
  const auto prize = [&](std::string name, std::string_view icon, float width) {
    const Widget tag = PriceTag(line, std::move(name), icon, "Text", {width, 40});
    tag.Get<Image>()->color = Colors::white;
    return tag;
  };
  quests.rewardCoins = prize("Coins", "Coin", 128);
  quests.rewardExp = prize("Exp", "Star", 120);
  quests.rewardGems = prize("Gems", "Gem", 86);

  constexpr Vec2 buttonSize{290, 74};
  quests.collectBtn = TextButton(box, "CollectBtn", "_collect", "Collect", Tone::Mint, buttonSize, "Gift")
                          .At(Anchor::bottom, {0, 16}, buttonSize);
  // The group waits for the tutorial's end, while the manager holds the button inside it, so the
  // two can be switched independently. The button shares its spot with the collect button.
  const Widget skip = stage.AfterTutorial(Group(box, "Skip"));
  quests.skipCurrentQuest = TextButton(skip, "SkipBtn", "_skipQuest", "Skip", Tone::Cream, {230, 64}, "Gem")
                                .At(Anchor::bottom, {0, 20}, {230, 64});
}

/// Over the collect button but outside the panel, which the tutorial closes as the reward is paid.
void BuildBursts(const Stage& stage, QuestManager& quests) {
  // The task column's middle is at 798 on the card, 258 right of the card's centre at 540. If the
  // column moves, this offset has to follow.
  const Widget spot = Group(stage.canvas, "QuestRewards").Around(Anchor::center, {258, -200}, {});
  const auto burst = [&](std::string name, std::string_view icon) {
    return Confetti(spot, std::move(name), IconNamed(icon), 14).Get<ParticleSystem>();
  };
  quests.coinsParticles = burst("CoinsParticles", "Coin");
  quests.expParticles = burst("ExpParticles", "Star");
  quests.gemsParticles = burst("GemsParticles", "Gem");
}

}  // namespace

void BuildQuestPanel(const Stage& stage) {
  const DialogParts dialog = stage.MenuDialog("QuestMenu", cardSize, "_quests", "Quests", Tone::Gold);
  stage.AfterTutorial(dialog.card["Close"]);
  stage.menus->questMenu = dialog.root.Get<Menu>();

  QuestManager& quests = *stage.Manager<QuestManager>();
  BuildQuestList(stage, dialog.card, quests);
  BuildQuestGiver(dialog.card, quests);

  const Widget column =
      Group(dialog.card, "Tasks").At(Anchor::topRight, {-22, -top}, {tasksWidth, cardSize.y - top - bottom});
  // Draws one faint plate for each place where a row can stand, each 2 smaller all round. Place 1
  // covers 117 to 221, inside the row from 115 to 223.
  for (int place = 0; place < GlobalVariables::numOfQuestsInQuests - 1; ++place) {
    Plate(column, "Place", wellColor.WithAlpha(0.5F), 20)
        .AlongTop(static_cast<float>(place) * taskStep + 2, taskHeight - 4, 2);
  }
  // Created after the places, so that the rows cover them. The spacing of 7 gives the same step as
  // the plates.
  const Widget rows = Group(column, "SubQuests");
  rows->Add<ColumnLayout>()->spacing = taskStep - taskHeight;
  quests.refToSubQuest = BuildTaskRow(rows);
  BuildReward(stage, column, quests);
  BuildBursts(stage, quests);
}

}  // namespace sorvane::Panels
