/*
 * Feeds mouse, wheel, key and text input to the engine, runs frames and checks what widgets,
 * touches and the world then report. The fixture's buttons share one click counter, so comparing
 * it with the world's taps shows who received a release. The text tests at the end call shaping
 * and layout directly and run no frames.
 */
#include "core/Input.h"
#include "engine/base/Strings.h"
#include "engine/platform/InputFeed.h"
#include "engine/platform/Screen.h"
#include "engine/text/Shaping.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "interface/LoadLevelMenager.h"
#include "support/EngineTest.h"

namespace sorvane {
namespace {

using testing::ElementsAre;

/// Takes a release that is not over the interface as a tap on the world, as the game does.
struct World final : Component {
  int taps = 0;

  // Both calls must describe the same frame: a release on a widget that vanishes in that frame
  // still counts as over the interface.
  void OnFrame() override { taps += int{Input::GetMouseButtonUp(0) && !UiEvents::PointerOverInterface()}; }
};

class InterfaceTest : public EngineTest {
 protected:
  /// A plain image, placed from the bottom left of its parent.
  static Ref<UiRect> Panel(const Ref<Node>& parent, const Vec2& at, const Vec2& size) {
    const Ref<UiRect> rect = UiRect::AddChild(parent, "Panel");
    rect->Place(Anchor::bottomLeft, at, size);
    rect->node->Add<Image>();
    return rect;
  }

  Ref<Button> CountingButton(const Ref<Node>& parent, const Vec2& size = {100, 100}) {
    const Ref<Button> button = Panel(parent, {}, size)->node->Add<Button>();
    button->onClick.Add([&] { ++clicks; });
    Frames();
    return button;
  }

  /// Press and release are reported together, as a slow frame sees a quick click.
  void Click(const Vec2& point) {
    InputFeed::MoveMouse(point);
    InputFeed::SetButton(0, true);
    InputFeed::SetButton(0, false);
    Frames(3);
  }

  // Moves in eleven steps, both ends included, with frames after each; from 390 to 310 that is 8
  // per step. The release follows the frames at the end point.
  void Drag(const Vec2& from, const Vec2& to, int button = 0) {
    InputFeed::MoveMouse(from);
    InputFeed::SetButton(button, true);
    for (int step = 0; step <= 10; ++step) {
      InputFeed::MoveMouse(Lerp(from, to, static_cast<float>(step) / 10));
      Frames();
    }
    InputFeed::SetButton(button, false);
    Frames();
  }

  Ref<Input> input = Node::Create("Input")->Add<Input>();
  Ref<World> world = Node::Create("World")->Add<World>();
  Ref<Node> canvas = Canvas::Create("Canvas", Canvas::Mode::Overlay)->node;
  int clicks = 0;
};

TEST_F(InterfaceTest, AClickThatClosesItsButtonNeverReachesTheWorld) {
  const Ref<Button> button = CountingButton(canvas);
  button->onClick.Add([button] { button->node->DestroyNow(); });
  Click({50, 50});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(world->taps, 0);
  Click({50, 50});
  EXPECT_EQ(world->taps, 1);
}

TEST_F(InterfaceTest, AButtonIsNotClickedWhenCoveredLeftOrForbidden) {
  CountingButton(canvas);
  // Added after the button, the cover lies over its left half: x = 25 meets the cover, x = 75 the
  // button.
  const Ref<Node> cover = Panel(canvas, {}, {50, 100})->node;
  Frames();
  Click({25, 50});
  Drag({75, 50}, {300, 50});
  const Ref<CanvasGroup> group = canvas->Add<CanvasGroup>();
  group->interactable = false;
  Click({75, 50});
  EXPECT_EQ(clicks, 0);

  group->interactable = true;
  cover->Add<CanvasGroup>()->blocksPointer = false;
  Click({25, 50});
  EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, ACanvasScalesFromItsReferenceSize) {
  const Ref<UiRect> corner = UiRect::AddChild(canvas, "Corner");
  corner->Place(Anchor::topRight, {-10, -10}, {100, 50});
  Screen::Resize(2560, 2000);
  Frames();
  // The scale here is 2, so the margin is 20: left is 2560 - 20 - 200 = 2340, bottom is 2000 - 20
  // - 100 = 1880.
  EXPECT_EQ(corner->ScreenArea(), Rect::FromSize(2340, 1880, 200, 100));
}

TEST_F(InterfaceTest, AListScrollsWithoutClickingCoastsAndStopsAtItsEnd) {
  const Ref<Node> window = Panel(canvas, {100, 0}, {300, 100})->node;
  window->Add<RectMask>();
  const Ref<ScrollView> list = window->Add<ScrollView>();
  // Starts without width; the row layout widens it to 600 for six buttons of 100. The window shows
  // 300, leaving 300 to scroll.
  list->content = Panel(window, {}, {0, 100});
  list->content->node->Add<RowLayout>()->fitsWidth = true;
  for (int item = 0; item < 6; ++item) CountingButton(list->content->node);

  // The fourth button spans x 400 to 500, but the masked window ends at 400, so this must not
  // click.
  Click({450, 50});
  Drag({390, 50}, {310, 50});
  EXPECT_EQ(clicks, 0);
  const float released = list->NormalizedPosition().x;
  Frames(5);
  EXPECT_GT(list->NormalizedPosition().x, released);

  InputFeed::TurnWheel(-50);
  Frames();
  EXPECT_EQ(Input::touchCount, 0) << "The wheel over a list must not pinch.";
  engine.RunFor(3);
  // The end lies at 300 - 600 = -300, which puts the fourth button under the click at x = 150.
  EXPECT_NEAR(list->content->AnchoredPosition().x, -300, 0.5F);
  Click({150, 50});
  EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, AFieldEditsWholeCharactersInTheOrderTheyCame) {
  const Ref<InputField> field = Panel(canvas, {}, {300, 50})->node->Add<InputField>();
  field->label = UiRect::AddChild(field->node, "Label")->node->Add<Text>();
  field->SetValue("old");
  Frames();
  Click({50, 25});
  // All of this arrives before a frame runs, so text and keys must keep their order: Backspace
  // handled last would leave "юбка". It must also remove a whole letter, which is two bytes in
  // UTF-8 here.
  InputFeed::Type("юбка");
  InputFeed::SetKey(KeyCode::Backspace, true);
  InputFeed::SetKey(KeyCode::Backspace, false);
  InputFeed::Type("и");
  Frames(5);
  EXPECT_EQ(field->Value(), "юбки");
  Click({600, 600});
  EXPECT_FALSE(field->Editing());
}

TEST_F(InterfaceTest, TheWheelPinchesAndTheRightButtonTwists) {
  const auto between = [] { return Input::GetTouch(1).position - Input::GetTouch(0).position; };
  InputFeed::TurnWheel(1);
  Frames();
  ASSERT_EQ(Input::touchCount, 2);
  const Vec2 atFirst = between();
  Frames(5);
  EXPECT_GT(length(between()), length(atFirst));
  engine.RunFor(1);
  EXPECT_EQ(Input::touchCount, 0);

  InputFeed::SetButton(1, true);
  InputFeed::MoveMouse({100, 0});
  Frames(3);
  EXPECT_NEAR(length(between()), length(atFirst), 0.01F);
  EXPECT_GT(AngleBetween(Vec3{between(), 0}, Vec3{atFirst, 0}), 10);

  // The right button is still down, so losing focus must end the touches without a release.
  engine.SetFocus(false);
  Frames(2);
  EXPECT_EQ(Input::touchCount, 0);
}

TEST_F(InterfaceTest, WhileInteractionIsOffNothingIsPressedAndNothingReacts) {
  CountingButton(canvas);
  InputFeed::MoveMouse({50, 50});
  InputFeed::SetButton(0, true);
  InputFeed::SetKey(KeyCode::Right, true);
  Frames();
  EXPECT_TRUE(Input::GetMouseButton(0) && Input::touchCount == 1 && Input::GetAxis("Horizontal") == 1);

  Input::TurnOffUserInteraction();
  // Off twice and on once later: the calls are not counted, and one turn-on restores input.
  Input::TurnOffUserInteraction();
  Frames();
  EXPECT_FALSE(Input::GetMouseButton(0) || Input::touchCount > 0 || Input::GetKey(KeyCode::Right));
  EXPECT_EQ(Input::mousePosition, Vec3(-55555, 555555, 55555));
  Click({50, 50});
  Click({50, 50});
  EXPECT_EQ(clicks, 0);

  Input::TurnOnUserInteraction();
  Click({50, 50});
  EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, TheLoadingBarShowsExactlyTheLoadsProgress) {
  // The component starts this load by itself, so the name must match. The drop from 0.355 to 0.2
  // must show on the bar unsmoothed.
  Scene::Register("House_01", [](SceneBuilder& builder) {
    for (const float progress : {0.3F, 0.355F, 0.2F}) builder.ReportProgress(progress);
  });
  const Ref<Image> bar = Panel(canvas, {}, {100, 10})->node->Get<Image>();
  bar->fillAmount = 0.05F;
  canvas->Add<LoadLevelMenager>()->progressBar = bar;

  std::vector<float> shown;
  // Stops once the bar is gone with its old scene; the limit of 20 keeps a load that never ends
  // from hanging the test.
  for (Frames(); bar && shown.size() < 20; Frames()) shown.push_back(bar->fillAmount);
  EXPECT_THAT(shown, ElementsAre(0.05F, 0, 0.3F, 0.355F, 0.2F, 1, 1));
  EXPECT_EQ(Scene::ActiveName(), "House_01");
}

using TextTest = EngineTest;

TEST_F(TextTest, ArabicIsJoinedAndRunsFromRightToLeft) {
  const auto shape = [](std::u32string_view text) {
    return ShapeLine(text, Font::Default()->Pattern(), RunsRightToLeft(text));
  };
  const std::vector<ShapedGlyph> word = shape(U"ممم");
  ASSERT_EQ(word.size(), 3U);
  // Glyphs run from left to right on screen, so the leftmost belongs to the last letter, index 2.
  EXPECT_THAT((std::array{word[0].character, word[1].character, word[2].character}), ElementsAre(2, 1, 0));
  for (const ShapedGlyph& joined : word) EXPECT_NE(joined.id, shape(U"م").front().id);
}

TEST_F(TextTest, WrapsThenShrinksToFitAndReadsItsTags) {
  const TextStyle style{.size = 30};
  // The second text has no spaces, so its lines must break between characters.
  for (const char* text : {"a dress for every day of the week", "每天都有一条漂亮的新裙子可以穿"}) {
    const TextLayout wrapped = TextLayout::Set(text, style, {200, unlimited});
    EXPECT_TRUE(wrapped.size == 30 && wrapped.lineCount > 1 && wrapped.extent.x <= 200) << text;
    const TextLayout shrunk = TextLayout::Set(text, style, {200, 40});
    EXPECT_TRUE(shrunk.size * static_cast<float>(shrunk.lineCount) <= 40 && !shrunk.overflows) << text;
  }

  const TextLayout tagged = TextLayout::Set("<color=#FF0000>a</color><b>b</b><c>", style, Vec2{unlimited});
  // The letters a and b give one glyph each; the last tag is unknown, so its three characters stay
  // as text.
  ASSERT_EQ(tagged.glyphs.size(), 5U);
  EXPECT_EQ(tagged.glyphs[0].color, Colors::red);
  EXPECT_GT(tagged.glyphs[1].thickening, tagged.glyphs[2].thickening);
}

}  // namespace
}  // namespace sorvane
