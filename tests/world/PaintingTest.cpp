/*
 * Previews, confirms and cancels floor and wall paints, then reads the result back from the
 * materials on tiles and walls. PickPaint starts a preview; confirming in the editor or the pop-up
 * keeps it, and a cancel restores what was there. Materials show the preview while fields such as
 * currentWallMat hold the kept choice, so several tests compare the two.
 */
#include "engine/platform/Resources.h"
#include "engine/render/Renderer.h"
#include "interface/camera/CameraManager.h"
#include "interface/lists/ScrollManger.h"
#include "interface/popups/PopUpManager.h"
#include "support/FurnishingTest.h"
#include "world/HouseManager.h"
#include "world/MaterialManager.h"

namespace sorvane {
namespace {

using GlobalVariables::dicOfFloorMaterials;
using GlobalVariables::dicOfWallMaterials;
using GlobalVariables::house;

class Painting : public FurnishingTest {
 protected:
  void SetUp() override { Open(); }

  static MaterialPtr Shown(const FloorCell& tile) {
    return tile.refToModel->Get<Renderer>()->materials[FloorCell::paintSlot];
  }
  // Texture and colour must both match, so paints that share a texture are still told apart.
  static bool Shows(const Material& material, const HouseMaterialPtr& paint) {
    return material.GetTexture("_Diffuse") == Resources::LoadTexture("Textures/" + paint->nameOfMainTex) &&
           material.GetColor("_Color") == paint->mainColor;
  }
};

TEST_F(Painting, PaintDraggedOverTilesLeavesThemAsTheyWereAndKeepsItsAngle) {
  PickPaint(dicOfFloorMaterials.At(2));
  const FloorCellPtr first = house->currentSelectedFloorCell;
  const FloorCellPtr second = MainRoom().ReturnFloorCell(Vec3{20, 0, 20});
  const FloorCellPtr third = MainRoom().ReturnFloorCell(Vec3{30, 0, 20});
  // Each press is a quarter turn, so two make the angle of pi expected on the last tile.
  Editor().RotateBtnPressed();
  Editor().RotateBtnPressed();
  Editor().MoveMaterialFromFloorCell(first, second);
  Editor().MoveMaterialFromFloorCell(second, third);
  Editor().OkBtnPressed();
  // The emission colour is expected at zero below, so the blink has to end first.
  ASSERT_TRUE(RunUntil([] { return !SC::materialManager->Blinking(); }, 1));

  for (const FloorCellPtr& passed : {first, second}) {
    EXPECT_TRUE(Shows(*Shown(*passed), dicOfFloorMaterials.At(1)));
    EXPECT_EQ(Shown(*passed)->GetFloat("_Angle"), 0);
  }
  EXPECT_TRUE(Shows(*Shown(*third), dicOfFloorMaterials.At(2)));
  EXPECT_FLOAT_EQ(Shown(*third)->GetFloat("_Angle"), pi);
  EXPECT_EQ(Shown(*third)->GetColor("_EmissionColor").r, 0);
}

TEST_F(Painting, ColourAllIsFreeAndReachesRoomsThatAreOpenedLater) {
  PickPaint(dicOfFloorMaterials.At(3));
  Editor().RotateBtnPressed();
  Editor().ColorizeAllFloorCells();
  SC::popUpManager->PopUpClickedOk();
  Storey().listOfRooms[1]->Unlock();
  Wait(1);

  EXPECT_EQ(Coins(), startCoins);
  for (const FloorCellPtr& tile : MainRoom().listOfFloorCellsForRoom) {
    ASSERT_TRUE(Shows(*Shown(*tile), dicOfFloorMaterials.At(3))) << tile->id;
    ASSERT_FLOAT_EQ(Shown(*tile)->GetFloat("_Angle"), pi / 2) << tile->id;
  }
  // Colouring everything must not leave a saved Cell entry for single tiles.
  EXPECT_THAT(Snapshot(), testing::Not(testing::HasSubstr("<Cell ")));
}

TEST_F(Painting, CancellingAnyNumberOfPreviewsBringsBackTheKeptWalls) {
  PickPaint(dicOfWallMaterials.At(2));
  SC::popUpManager->PopUpClickedOk();
  PickPaint(dicOfWallMaterials.At(3));
  PickPaint(dicOfWallMaterials.At(4));
  EXPECT_TRUE(Shows(*MainRoom().innerMaterial, dicOfWallMaterials.At(4)));

  // Paint 2 was confirmed and 3 and 4 were only previews, so one cancel must go back past both,
  // and the second must change nothing.
  SC::materialManager->CancelBuyingMaterial();
  SC::materialManager->CancelBuyingMaterial();
  EXPECT_EQ(MainRoom().currentWallMat, 2);
  EXPECT_TRUE(Shows(*MainRoom().innerMaterial, dicOfWallMaterials.At(2)));
}

TEST_F(Painting, SayingNoToAWallPreviewInAnyWayBringsBackTheKeptWalls) {
  // Read once before the loop, so the second round also fails if the first left another wall paint
  // behind.
  const int kept = MainRoom().currentWallMat;
  for (const char* no : {"tap InfoPopChangeMaterial/Card/Buttons/Cancel/CancelBtn", "key escape"}) {
    PickPaint(dicOfWallMaterials.At(3));
    Wait(0.6F);
    Drive(no);
    Wait(0.6F);
    EXPECT_EQ(MainRoom().currentWallMat, kept) << no;
    EXPECT_TRUE(Shows(*MainRoom().innerMaterial, dicOfWallMaterials.At(kept))) << no;
    EXPECT_FALSE(SC::houseManager->editMaterial) << no;
  }
}

TEST_F(Painting, TheRoomPickPreviewsOnTheTappedRoom) {
  // FindRoom is called from a frame callback, so it is running when the driver presses the tile.
  struct Picker final : Component {
    void OnFrame() override { SC::editElementManager->FindRoom(); }
  };
  Node::Create("Picker")->Add<Picker>();
  SC::scrollManger->SetCurrentSelectedHouseMaterial(dicOfFloorMaterials.At(2));
  const FloorCellPtr tile = MainRoom().ReturnFloorCell(Vec3{30, 0, 40});
  driver->Press(tile->refToModel);
  // The preview must already show while the question is open; the tile's stored number is checked
  // after the yes.
  EXPECT_EQ(SC::popUpManager->idOfQuestion, Question::changeMaterial);
  EXPECT_TRUE(Shows(*Shown(*tile), dicOfFloorMaterials.At(2)));

  SC::popUpManager->PopUpClickedOk();
  EXPECT_EQ(tile->currentMatID, 2);
  EXPECT_THAT(Snapshot(), testing::HasSubstr("startFloorMat=\"2\""));
}

TEST_F(Painting, TheTintSparesWhatIsBeingPainted) {
  const MaterialPtr furniture = Placed("Mirrors")->GetMaterialsForModel().front();
  const auto tints = [&] {
    // Order matters to the matchers below: furniture, floor, walls.
    return std::array{furniture->GetFloat("_Tint"), MainRoom().refToMaterialForFloor->GetFloat("_Tint"),
                      MainRoom().innerMaterial->GetFloat("_Tint")};
  };
  SC::materialManager->TintMaterials(GlobalVariables::layerFloorCell);
  EXPECT_THAT(tints(), testing::ElementsAre(1, 0, 1));
  // Called without tinting back first, so it must also clear the tint that the floor call left on
  // the walls: 1, 0, 1 becomes 1, 1, 0.
  SC::materialManager->TintMaterials(GlobalVariables::layerWall);
  EXPECT_THAT(tints(), testing::ElementsAre(1, 1, 0));
  SC::materialManager->TintBackMaterials();
  EXPECT_THAT(tints(), testing::Each(0));
}

}  // namespace
}  // namespace sorvane
