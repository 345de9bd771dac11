/*
 * Plays the shop at random, one seed per test, and checks that neither the full shop nor a new
 * player's game ends up broken or stuck. Actions come in short stretches, and the building is
 * checked after each, so a failure is traced to within one stretch. Afterwards the interface must
 * answer to ordinary presses, and the save must then load with the same furniture.
 */
#include "core/Lists.h"
#include "drive/Targets.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Pointer.h"
#include "interface/camera/CameraManager.h"
#include "interface/menus/MenuManager.h"
#include "simulation/tutorial/TutorialManager.h"
#include "support/FurnishingTest.h"
#include "support/Newcomer.h"

namespace sorvane {
namespace {

using GlobalVariables::house;

/// A control of that name which a press would reach.
Ref<Node> Reachable(std::string_view path) {
  // A control that is covered fails the test here: the node found at its screen point belongs to
  // something else. One without a screen point is passed over as well.
  return FirstWhere(Targets::Active(path), [](const Ref<Node>& control) {
    const std::optional<Vec2> point = Targets::ScreenPoint(control);
    const Ref<Node> hit = point ? UiEvents::NodeAt(*point) : nullptr;
    return hit && hit->IsInside(*control);
  });
}

/// Random play in the shop, one test for each seed.
class ShopMonkey : public FurnishingTest, public testing::WithParamInterface<int> {
 protected:
  ShopMonkey() {
    options.settings.clear();
    options.seed = GetParam();
  }

  void Monkey(int actions) {
    constexpr int stretch = 25;
    // Counts in whole stretches, so 30 actions are played as 50, and zero or fewer as none. It
    // stops at the first failure, since later checks would only repeat it.
    for (int done = 0; done < actions && !HasFailure(); done += stretch) {
      SCOPED_TRACE("after " + std::to_string(done + stretch) + " actions");
      Drive("monkey " + std::to_string(stretch));
      ExpectSoundBuilding();
      EXPECT_FALSE(SC::cameraManager->lookFromTop && SC::menuManager->sideBtnsAnimator->GetBool("Open"))
          << "the side buttons are out in the top view";
    }
  }

  /// Whatever is not in the editor's hands is paid for, stands where a save would put it, and may stand there.
  static void ExpectSoundBuilding() {
    const ElementPtr selected = house->currentSelectedElement;
    for (const auto* elements : {&Storey().listOfElements, &Storey().listOfWallElements}) {
      for (const ElementPtr& element : *elements) {
        // Skips the selected element and the one that it refers to as its upper element, since
        // both may be unsettled during editing.
        if (element == selected || (selected && selected->refToUpperElement == element)) continue;
        SCOPED_TRACE(element->refToModel->name);
        EXPECT_TRUE(element->purchased);
        EXPECT_THAT(element->refToModel->Position(), IsNear(element->correctPosition));
        EXPECT_EQ(element->ModelYaw(), element->correctRotation);
        // Placement is judged only while nothing is selected, as a held element can affect whether
        // the others count as well placed.
        EXPECT_TRUE(selected || element->IsOnCorrectPosition());
        // An element on a wall must hold exactly as many wall cells as it claims to cover; house
        // elements are exempt.
        EXPECT_TRUE(element->isHouseElement || std::ssize(element->onStickyWallCells) == element->covetSpace);
      }
    }
    for (const WallCellPtr& cell : house->GetOuterWallCells()) EXPECT_NE(cell->disabledWallCell, cell->IsFree());
  }

  void ExpectTheInterfaceToAnswer() {
    // Keeps the Escape presses below from ending the session.
    driver->IgnoreQuit(true);
    for (int attempt = 0; attempt < 20 && !Reachable("InsertElementBtn"); ++attempt) {
      const std::array waysOut = {"LevelUpScroll/OkBtn", "CollectGift", "Close"};
      // Tries the ways out in the order listed and presses Escape when none can be reached, until
      // the insert button is free.
      const auto way = std::ranges::find_if(waysOut, [](const char* path) { return bool(Reachable(path)); });
      way == waysOut.end() ? driver->PressKey(KeyCode::Escape) : driver->Press(Reachable(*way));
      Wait(2);
    }
    EXPECT_FALSE(SC::cameraManager->lookFromTop);
    EXPECT_EQ(house->currentSelectedElement, nullptr);
    Drive("tap InsertElementBtn\nuntil shown Inside/Racks 2");
  }

  void ExpectTheSaveToLoad() {
    const auto furniture = [] { return Storey().listOfElements.size() + Storey().listOfWallElements.size(); };
    // Counted before the restart, because the lambda reads the building that is loaded at the
    // time.
    const std::size_t before = furniture();
    const LogCapture log;
    Restart();
    EXPECT_THAT(log.warnings, testing::IsEmpty());
    EXPECT_THAT(log.errors, testing::IsEmpty());
    EXPECT_EQ(furniture(), before);
    ExpectSoundBuilding();
  }

  const int actions = LongRun() ? 5000 : 300;
};

TEST_P(ShopMonkey, CannotBreakTheFullShop) {
  if (OnlyInALongRun(GetParam())) GTEST_SKIP() << "a seed of the long run";
  UseHome("full-shop");
  Open();
  Monkey(actions);
  ExpectTheInterfaceToAnswer();
  ExpectTheSaveToLoad();
}

TEST_P(ShopMonkey, CannotStrandANewPlayer) {
  if (OnlyInALongRun(GetParam())) GTEST_SKIP() << "a seed of the long run";
  Open();
  // A share of the actions falls into every step of the tutorial, and the rest comes after it.
  constexpr int shares = 20;
  int left = actions;
  while (!SC::tutorialManager->IsFinished()) {
    const TutorialState step = SC::tutorialManager->currentState;
    // A short run has 300 / 20 = 15 actions per step, but 25 are played, a full stretch. Only 15
    // are subtracted, so 20 steps use up the count; below zero, the last call plays nothing.
    Monkey(std::max(actions / shares, 25));
    left -= actions / shares;
    // Random play may not have finished the step, so scripted play takes over and must get past it
    // within the limit.
    ASSERT_TRUE(Newcomer::PlayUntil(
        *driver, [&] { return SC::tutorialManager->currentState != step; }, 120))
        << "stranded in step " << static_cast<int>(step);
  }
  Monkey(left);
  ExpectTheInterfaceToAnswer();
  ExpectTheSaveToLoad();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ShopMonkey, RandomSeeds());

}  // namespace
}  // namespace sorvane
