/*
 * Follows the panels and the view around them: which panel shows after a tap or the back key, when
 * the turn arrows may be seen, and how far the figure has turned. Each test begins with a new
 * design and reads the state from the scene through the helpers of Panels, with the yaw in
 * degrees. The order of taps matters, since a button can be tapped only once the panel that holds
 * it has come to rest, hence the waits between them.
 */
#include <set>

#include "designer/interface/MenuMenager.h"
#include "designer/interface/carousel/ScrollMenager.h"
#include "designer/model/view/CameraMenager.h"
#include "designer/model/view/RotationOfModel.h"
#include "engine/platform/Settings.h"
#include "support/DesignerTest.h"

namespace sorvane::Kestrova {
namespace {

using GlobalVariables::dress;

class Panels : public DesignerTest {
 protected:
  void SetUp() override {
    Open();
    BeginDesign();
  }

  static bool Shows(std::string_view panel) { return Manager<MenuMenager>()->Shows(panel); }
  static bool ArrowsShown() { return OnStage("Model/ArrowsForRotate")->Active(); }
  // Judged by the animator's flag and not by whether the node is active.
  static bool LoadingShown() { return OnCanvas("Loading")->Get<Animator>()->GetBool("IsOpen"); }
  static float Yaw() { return Turntable()->LocalEuler().y; }
};

TEST_F(Panels, BackFromThePatternHintReturnsToTheDressAndOnlyItsOwnButtonOpensTheEditor) {
  for (const char* back : {"key escape", "tap TutorialPattern/Panel/Back"}) {
    SCOPED_TRACE(back);
    // The setting outlives the visit: without this, the second way back would find the hint
    // already watched and go straight to the editor.
    Settings::Remove("TutorialWatched");
    OpenPart(Keys::bottoms);
    Drive("tap AddAccessoriesEditMaterial/EditMaterial\nwait 1.5");
    ASSERT_TRUE(Shows("TutorialPattern"));
    Drive(std::string(back) + "\nwait 1.5");
    EXPECT_TRUE(Shows("SelectModels"));
    EXPECT_EQ(GlobalVariables::partToRefresh, Keys::bottoms);

    // The hint was seen: the next visit goes straight to the editor.
    Drive("tap AddAccessoriesEditMaterial/EditMaterial\nwait 1.5");
    EXPECT_TRUE(Shows("EditMaterialDress"));
    Drive("tap BackBtn/Back\nwait 1.5\ntap ZoomOut\nwait 2");
  }
  Settings::Remove("TutorialWatched");
  OpenPart(Keys::bottoms);
  Drive("tap AddAccessoriesEditMaterial/EditMaterial\nwait 1.5\ntap TutorialPattern/Panel/Ok\nwait 1.5");
  EXPECT_TRUE(Shows("EditMaterialDress"));
}

TEST_F(Panels, TheButtonThatClearsTheDressShowsABlankOneAndNoStepBack) {
  std::set<std::string> icons;
  // Gathered in a set by sprite name, so two buttons with the same icon would bring the count
  // below eight.
  for (const Ref<Image>& image : OnCanvas("OtherPartsOfMenu/BottomMenu")->GetAllInSubtree<Image>()) {
    if (image->node->name == "Icon") icons.insert(image->sprite->name);
  }
  const std::string reset = OnCanvas("OtherPartsOfMenu/BottomMenu/ResetDesign/Icon")->Get<Image>()->sprite->name;
  EXPECT_THAT(reset, testing::AllOf(testing::HasSubstr("NewDesign"), testing::Not(testing::HasSubstr("Undo"))));
  EXPECT_EQ(icons.size(), 8U) << "each button of the bottom menu has an icon of its own";

  OpenPart(Keys::bottoms);
  SetRhinestone({270, 600});
  Drive("tap FinishEditingAccessoriesBtn\nwait 1.5");
  ShowWholeFigure();
  Drive("tap ResetDesign\nwait 1.5");
  EXPECT_THAT(dress->lisOfAccessories, testing::IsEmpty());
}

TEST_F(Panels, TheTurnArrowsStayAwayWhileTheSpinnerShows) {
  OpenPart(Keys::bottoms);
  PickPattern(3);
  ShowWholeFigure();
  Save();
  Drive("wait 4");

  Drive("tap LoadDesign\nwait 1.5\ntap Button_1/Holder/Buttons/Load");
  bool spinnerSeen = false;
  bool arrowsUnderSpinner = false;
  // The condition is also the observer: each time it is asked it notes what shows, and it ends the
  // run only when the spinner has come and gone. A look after the loading alone would miss arrows
  // that showed for a moment.
  RunUntil(
      [&] {
        spinnerSeen = spinnerSeen || LoadingShown();
        arrowsUnderSpinner = arrowsUnderSpinner || (LoadingShown() && ArrowsShown());
        return spinnerSeen && !LoadingShown();
      },
      5);
  EXPECT_TRUE(spinnerSeen);
  EXPECT_FALSE(arrowsUnderSpinner);
  ASSERT_TRUE(Shows("SelectModels"));
  EXPECT_TRUE(ArrowsShown());
}

TEST_F(Panels, SheTurnsToThePartTappedOnHerAndTheViewGoesBackToHowItBegan) {
  struct Case {
    std::string key;
    float yaw;
  };
  for (const Case& part : {Case{Keys::rightSleeves, 90}, Case{Keys::leftSleeves, 270}, Case{Keys::bottoms, 180}}) {
    SCOPED_TRACE(part.key);
    // Her side is turned to the camera far enough that the sleeve can be tapped.
    Manager<RotationOfModel>()->SetAngleForRotation(part.key == Keys::leftSleeves ? 215.0F : 145.0F);
    const Ref<Node> worn = dress->Worn(part.key)->refToModel;
    Drive("wait 0.5");
    // Worked out after the wait, because turning her moves the part across the screen. The centre
    // of its bounds gives the tap a target whatever the part's shape.
    const Vec3 onScreen = StageCamera()->WorldToScreen(worn->Get<Renderer>()->WorldBounds().Center());
    driver->Press(Vec2(onScreen));
    Drive("wait 2");
    ASSERT_EQ(GlobalVariables::partToRefresh, part.key);
    Drive("expect hidden ResetView\ntap TurnToPart\nwait 2");
    // The right sleeve faces the camera at 90 degrees, the left at 270 and the skirt at 180, which
    // is also where the reset below ends.
    EXPECT_NEAR(Yaw(), part.yaw, 1);
    Drive("tap ZoomOut\nwait 2");
  }

  // The drag goes 270 pixels across and 60 along the other axis, so both the yaw and the pitch
  // have something to come back from.
  Drive("drag 150 500 420 560 0.6\nwait 0.5\nexpect hidden TurnToPart\ntap ResetView\nwait 1");
  EXPECT_NEAR(Yaw(), 180, 0.5F);
  EXPECT_NEAR(OnStage("CameraHolder")->Euler().x, RotationOfModel::lowestPitch, 0.5F);
}

}  // namespace
}  // namespace sorvane::Kestrova
