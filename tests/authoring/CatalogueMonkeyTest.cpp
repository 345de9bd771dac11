// Random play in the catalogue editor, one test for each seed.

#include "core/Lists.h"
#include "drive/Targets.h"
#include "engine/ui/Pointer.h"
#include "interface/camera/CameraManager.h"
#include "support/FurnishingTest.h"

namespace sorvane {
namespace {

// Once a seed's random actions are over, the same test checks the editor by hand and then opens
// the shop, so both checks see whatever state that seed left behind.
class CatalogueMonkey : public FurnishingTest, public testing::WithParamInterface<int> {
 protected:
  CatalogueMonkey() {
    UseCopyOfData();
    options.scene = "catalogue";
    options.seed = GetParam();
  }

  // The count is a multiple of the stretch of 50, so 300 actions make 6 rounds and 5000 make 100.
  const int actions = LongRun() ? 5000 : 300;
};

TEST_P(CatalogueMonkey, LeavesAnEditorThatAnswersAndACatalogueTheShopLoads) {
  if (OnlyInALongRun(GetParam())) GTEST_SKIP() << "a seed of the long run";
  constexpr int stretch = 50;
  Start();
  driver->IgnoreQuit(true);
  // The loop ends with the first failing stretch. The trace gives the count at its end, so "after
  // 150 actions" means that the failure came in actions 101 to 150.
  for (int done = 0; done < actions && !HasFailure(); done += stretch) {
    SCOPED_TRACE("after " + std::to_string(done + stretch) + " actions");
    Drive("monkey " + std::to_string(stretch));
  }

  // The back key leads from any list to the categories, and one of them is on the screen and opens its elements.
  Drive("key escape\nwait 1");
  const std::vector<Ref<Node>> categories = Targets::Active("CategoryScroll/Inside");
  ASSERT_EQ(categories.size(), 1);
  const std::vector<Ref<Node>> buttons = categories.front()->Children();
  // Having a screen point is not enough: the topmost hit there must lie inside the button, so a
  // covered one is passed over.
  const auto onScreen = std::ranges::find_if(buttons, [](const Ref<Node>& button) {
    const std::optional<Vec2> point = Targets::ScreenPoint(button);
    const Ref<Node> hit = point ? UiEvents::NodeAt(*point) : nullptr;
    return hit && hit->IsInside(*button);
  });
  ASSERT_NE(onScreen, buttons.end()) << "no category can be tapped";
  driver->Press(*onScreen);
  Wait(1);
  const std::vector<Ref<Node>> lists = Targets::Active("Content");
  ASSERT_EQ(lists.size(), 1);
  const std::vector<Ref<Node>> elements = lists.front()->Children();
  EXPECT_TRUE(std::ranges::any_of(elements, [](const Ref<Node>& element) { return element->Active(); }))
      << "the list of " << (*onScreen)->name << " does not open";
  Quit();

  options.scene = "shop";
  // The capture has to exist before the shop opens, or errors during loading would be missed.
  const LogCapture log;
  Open();
  EXPECT_THAT(log.errors, testing::IsEmpty());
  EXPECT_TRUE(SC::cameraManager->finishStartLerpingRot);
  EXPECT_FALSE(GlobalVariables::dicOfListOfHouseElements.At("Racks").empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, CatalogueMonkey, RandomSeeds());

}  // namespace
}  // namespace sorvane
