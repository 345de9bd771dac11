/*
 * Checks selecting and moving elements through pointer presses and drags on the screen. World
 * spots are turned into screen points through the main camera, so the view has to be at rest
 * before a point is computed. Elements are set up through the editor first, and the pointer then
 * acts on them.
 */
#include "drive/Targets.h"
#include "interface/camera/CameraManager.h"
#include "support/FurnishingTest.h"
#include "world/HouseManager.h"

namespace sorvane {
namespace {

using GlobalVariables::house;

/// In the top view.
class PointerEditing : public FurnishingTest {
 protected:
  void SetUp() override {
    Open();
    Drive("tap InsertElementBtn\nwait 1");
  }

  static Vec2 OnScreen(const Vec3& point) { return SC::cameraManager->mainCamera->WorldToScreen(point); }
};

TEST_F(PointerEditing, ATapPicksUpOnlyWhatIsFinishedAndMovable) {
  const ElementPtr unfinished = Buy("Mirrors", 5, {20, 0, 80});
  const ElementPtr column = Buy("StaticElements", 1, {50, 0, 70});
  // Marked finished so that being unfinished cannot be why the column is refused.
  column->finishCreation = true;
  Wait(1);
  for (const ElementPtr& element : {unfinished, column}) {
    driver->Press(element->refToModel->Find("Model"));
    EXPECT_EQ(house->currentSelectedElement, nullptr) << element->category;
  }

  const ElementPtr counter = Placed("CashRegisters");
  // Kept for the comparison after the blink, which expects the very same materials and not equal
  // copies.
  const std::vector<MaterialPtr> materials = counter->GetMaterialsForModel();
  driver->Press(counter->refToModel->Find("Model"));
  EXPECT_EQ(house->currentSelectedElement, counter);
  EXPECT_GT(counter->GetMaterialsForModel().front()->GetColor("_EmissionColor").r, 0.5F);
  Wait(0.7F);
  EXPECT_EQ(counter->GetMaterialsForModel(), materials) << "the blink did not give the materials back";
  EXPECT_THAT(counter->correctPosition, IsNear(Vec3{30, 0, 80}));
}

TEST_F(PointerEditing, TheMoveButtonStepsCellByCellAndAPanMovesNothing) {
  const ElementPtr plant = Pick("Plants", 1, {30, 0, 20});
  SC::houseManager->ShowGrid(true);
  Editor().LookAt(*plant);
  Wait(1);
  const Vec2 cell = OnScreen({40, 0, 20}) - OnScreen({30, 0, 20});
  const auto dragMoveButton = [&](float cells) {
    const Vec2 button = Targets::PressPoint(Targets::Only("Ring/Move"));
    driver->Drag(button, button + cell * cells, 0.5F);
    Wait(1);
    return plant->refToModel->Position();
  };
  // Drags settle on whole cells: 0.4 of a cell stays, 0.8 moves one, and six cells back from x 40
  // would reach -20 but stops at 10.
  EXPECT_THAT(dragMoveButton(0.4F), IsNear(Vec3{30, 0, 20}));
  EXPECT_THAT(dragMoveButton(0.8F), IsNear(Vec3{40, 0, 20}));
  EXPECT_THAT(dragMoveButton(-6), IsNear(Vec3{10, 0, 20}));

  driver->Drag(OnScreen({50, 0, 50}), OnScreen({60, 0, 50}), 0.3F);
  EXPECT_THAT(plant->refToModel->Position(), IsNear(Vec3{10, 0, 20}));
}

}  // namespace
}  // namespace sorvane
