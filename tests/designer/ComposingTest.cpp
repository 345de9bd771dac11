/*
 * Scripted taps put together a dress in the running designer, and each test then compares the
 * shared dress and the managers with what the taps should have left. Composing opens the game and
 * begins a design before each of its tests, so they all start from a new dress; the Catalogue test
 * needs no game and fills a list of its own. Where a material has to be carried from one part to
 * another, the pixels of the two printed textures are compared.
 */
#include "designer/interface/carousel/ScrollItem.h"
#include "designer/interface/carousel/ScrollMenager.h"
#include "designer/model/accessories/AccessoriesMenager.h"
#include "designer/model/view/RotationOfModel.h"
#include "support/DesignerTest.h"

namespace sorvane::Kestrova {
namespace {

using GlobalVariables::dress;

// The first entry stands outside the count: of the ids 0 to 7, the places marked -1 follow 3 and
// 6, and none follows 7, the first of an unfinished three.
TEST(Catalogue, KeepsAPlaceForAnAdvertisementAfterEveryThirdEntryAndRefusesATakenId) {
  Catalogue<MaterialColor> palette;
  for (int id = 0; id < 8; ++id) palette.Add(std::make_shared<MaterialColor>(MaterialColor{.id = id}));
  EXPECT_FALSE(palette.Add(std::make_shared<MaterialColor>(MaterialColor{.id = 5})));

  std::vector<int> ids;
  for (const ColorPtr& entry : palette.listWithNative) ids.push_back(entry->id);
  EXPECT_THAT(ids, testing::ElementsAre(0, 1, 2, 3, -1, 4, 5, 6, -1, 7));
}

class Composing : public DesignerTest {
 protected:
  void SetUp() override {
    Open();
    BeginDesign();
  }

  static std::span<const Color32> Print(const PartPtr& part) {
    return part->refToMaterial->GetTexture("_MainTex")->Pixels();
  }
};

TEST_F(Composing, ANewPartTakesOverTheMaterialButNotTheAccessories) {
  OpenPart(Keys::bottoms);
  PickPattern(2);
  // Kept as a Ref to the node, which turns false once the node is destroyed; that is how the test
  // sees the stone go with its part.
  const Ref<Node> stone = SetRhinestone({270, 600})->refToModel;
  Drive("tap FinishEditingAccessoriesBtn\nwait 1.5");
  const PartPtr first = dress->dressBottom;

  OpenPart(Keys::bottoms);
  Pick(3);
  EXPECT_NE(dress->dressBottom, first);
  EXPECT_FALSE(first->refToModel->Get<Renderer>()->Running());
  EXPECT_TRUE(std::ranges::equal(Print(dress->dressBottom), Print(first)));
  EXPECT_FALSE(stone);
  EXPECT_THAT(dress->lisOfAccessories, testing::IsEmpty());
}

TEST_F(Composing, SleevesGoWithAStraplessTopAndComeBackWithAnother) {
  OpenPart(Keys::tops);
  Pick(2);
  EXPECT_FALSE(dress->Worn(Keys::leftSleeves));
  EXPECT_THAT(DesignAsText(), testing::Not(testing::HasSubstr("Sleeve")));
  Pick(0);
  EXPECT_TRUE(dress->Worn(Keys::leftSleeves) && dress->Worn(Keys::rightSleeves));
}

TEST_F(Composing, OneSleeveIsMatchedToTheOtherWithItsMaterialAndAMirrorImageOfItsAccessories) {
  OpenPart(Keys::leftSleeves);
  Pick(2);
  PickPattern(1);
  const AccessoryPtr stone = SetRhinestone({300, 700});
  ASSERT_TRUE(stone);
  Drive("tap FinishEditingAccessoriesBtn\nwait 1.5");
  OpenPart(Keys::leftSleeves);
  Drive("tap MatchSleeves\nwait 1.5");

  EXPECT_EQ(dress->sleeveRight->id, dress->sleeveLeft->id);
  EXPECT_TRUE(std::ranges::equal(Print(dress->sleeveRight), Print(dress->sleeveLeft)));
  ASSERT_THAT(dress->sleeveRight->listOfAccessories, testing::SizeIs(1));
  // Only x changes sign between the sleeves: a stone at (0.2, 1, 0.1) on the left belongs at
  // (-0.2, 1, 0.1) on the right.
  EXPECT_THAT(dress->sleeveRight->listOfAccessories[0]->refToModel->LocalPosition(),
              IsNear(stone->refToModel->LocalPosition() * Vec3(-1, 1, 1)));
}

TEST_F(Composing, TheRingReachesBothEndsOfItsListAndStopsThere) {
  OpenPart(Keys::tops);
  Drive("tap AddAccessoriesEditMaterial/EditMaterial\nwait 1.5\ntap Ok\nwait 1.5");
  const auto flingAndTap = [&](float from, float to, float tapAt) {
    // Ten flings are meant to be more than the list needs, so the last of them push against its
    // end. The ring must come to rest before the tap, or the card under the finger would be a
    // matter of chance.
    for (int fling = 0; fling < 10; ++fling) driver->Drag({from, 190}, {to, 190}, 0.2F);
    Wait(2);
    driver->Press(Vec2{tapAt, 190});
    Wait(1.5F);
    return dress->dressTop->refToDressMat->id;
  };
  const std::vector<PatternPtr>& patterns = GlobalVariables::patterns.list;
  // Either of the two outermost patterns may lie under the tapped point when the ring has stopped.
  EXPECT_THAT(flingAndTap(500, 40, 450), testing::AnyOf(patterns.back()->id, patterns.rbegin()[1]->id));
  EXPECT_THAT(flingAndTap(40, 500, 90), testing::AnyOf(patterns[0]->id, patterns[1]->id));
}

TEST_F(Composing, AnAccessoryLetGoOnAnotherGlidesBackAndSheTurnsAgain) {
  OpenPart(Keys::bottoms);
  const AccessoryPtr first = SetRhinestone({270, 560});
  Drive("tap Copy\nwait 2");
  const AccessoryPtr copy = GlobalVariables::currentAccessories;
  ASSERT_NE(copy, first);
  first->Resize(6);

  // Grown to nearly 6 at one stroke, so that its history holds a single value.
  Drive("tap ScaleAccessories\nwait 1\nhold 455 826 0.3\nwait 4");
  EXPECT_THAT(copy->scale, testing::AllOf(testing::Gt(3), testing::Lt(5.8F)));
  EXPECT_FALSE(copy->stopMove);

  // With its present place as the only entry, the way back has no length. The glide must end all
  // the same, and give back the turning of the figure that it had held.
  copy->historyOfPosition.entries = {copy->refToModel->LocalPosition()};
  copy->stopMove = true;
  Drive("tap MoveControl\nwait 3");
  EXPECT_FALSE(Manager<AccessoriesMenager>()->SnappingBack());
  EXPECT_FALSE(Manager<RotationOfModel>()->disableRotateForAcc);
}

TEST_F(Composing, NoAccessoryIsSetOnAnother) {
  OpenPart(Keys::bottoms);
  const AccessoryPtr first = SetRhinestone({270, 560});
  Drive("tap Add\nwait 2");
  Pick(0);
  // The tap lands on the stone already there, so the list must still hold that one alone.
  Drive("tap Brilliant_0/Model\nwait 1");
  EXPECT_THAT(dress->lisOfAccessories, testing::ElementsAre(first));
}

}  // namespace
}  // namespace sorvane::Kestrova
