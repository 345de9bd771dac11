/*
 * Moves elements over floor and walls and checks which places are accepted, shown as refused, or
 * not entered at all. While an element is in the editor, correctPostionOrRotation tells whether it
 * may stay where its model is, and confirming in a bad spot returns it to a good one. Wall
 * elements also switch off the wall cells they cover, so those tests look at both the element and
 * its cells.
 */
#include "engine/render/Renderer.h"
#include "interface/menus/MenuManager.h"
#include "support/FurnishingTest.h"
#include "world/HouseManager.h"

namespace sorvane {
namespace {

class Placement : public FurnishingTest {
 protected:
  void SetUp() override { Open(); }

  static bool GlowsRed(const ElementObject& element) {
    return element.GetMaterialsForModel().front()->GetColor("_EmissionColor") == Colors::red;
  }

  // Direction is part of the key because a corner holds two cells at one point, such as the south
  // and west ones at {10, 0, 10}. Gives null when nothing matches.
  static WallCellPtr CellAt(const Vec3& spot, char facing) {
    for (const WallCellPtr& cell : GlobalVariables::house->GetOuterWallCells()) {
      if (SamePoint(cell->currentPosition, spot) && cell->direction == facing) return cell;
    }
    return nullptr;
  }
};

TEST_F(Placement, GlowsRedExactlyWhereAnElementMayNotStand) {
  struct Case {
    const char* what;
    const char* category;
    int xmlId;
    Vec3 at;
    bool valid;
  };
  for (const Case& test : std::initializer_list<Case>{
           {"on a free tile", "Plants", 1, {20, 0, 40}, true},
           {"on the register's second cell", "Plants", 1, {40, 0, 80}, false},
           {"in the doorway", "Plants", 1, {10, 0, 60}, false},
           {"under a window", "Plants", 1, {50, 0, 90}, true},
           {"on a rug", "Plants", 1, {50, 0, 30}, true},
           {"a rug under furniture", "Rugs", 1, {30, 0, 70}, true},
           {"a rug on a rug", "Rugs", 1, {40, 0, 30}, false},
           {"through the partition", "Racks", 1, {70, 0, 50}, false},
           {"a window over the door", "Windows", 1, {10, 0, 60}, false},
           {"a shelf against a free wall", "WallPieces", 1, {10, 0, 30}, true},
           {"a shelf in front of a window", "WallPieces", 1, {50, 0, 90}, false},
       }) {
    const ElementPtr element = Pick(test.category, test.xmlId, test.at);
    // The model goes to a forbidden place too and only glows there, unlike the spots off the floor
    // in the next test, which it must not enter.
    EXPECT_THAT(element->refToModel->Position(), IsNear(test.at)) << test.what;
    EXPECT_EQ(element->correctPostionOrRotation, test.valid) << test.what;
    EXPECT_EQ(GlowsRed(*element), !test.valid) << test.what;
    Editor().RemoveBtnPressed();
    Wait(0.1F);
  }
  EXPECT_EQ(Coins(), startCoins);
}

TEST_F(Placement, RefusesPlacesOffTheFloorAndOffTheWalls) {
  const ElementPtr plant = Pick("Plants", 1, {20, 0, 40});
  for (const Vec3& outside : {Vec3{0, 0, 40}, Vec3{90, 0, 40}}) Editor().MoveElement(outside);
  EXPECT_THAT(plant->refToModel->Position(), IsNear(Vec3{20, 0, 40}));

  const ElementPtr window = Pick("Windows", 1, {10, 0, 30});
  for (const Vec3& offTheWall : {Vec3{20, 0, 30}, Vec3{90, 0, 90}}) Editor().MoveElement(offTheWall);
  EXPECT_THAT(window->refToModel->Position(), IsNear(Vec3{10, 0, 30}));
  EXPECT_EQ(window->direction, 'W');
}

TEST_F(Placement, AWallElementTakesThePlaceOfItsCellsAndGivesThemBack) {
  const WallCellPtr first = CellAt({10, 0, 30}, 'W');
  const WallCellPtr second = CellAt({20, 0, 10}, 'S');
  const ElementPtr door = Pick("Doors", 1, first->currentPosition);
  EXPECT_FALSE(first->refToModel->Find("Obstacle")->Active());

  Editor().MoveElement(second->currentPosition);
  EXPECT_EQ(door->ModelYaw(), 180);
  EXPECT_TRUE(first->IsFree());
  EXPECT_TRUE(first->refToModel->Find("Obstacle")->Active());
  EXPECT_NE(first->refToWallObj->Active(), first->refToBaseObj->Active());
  EXPECT_FALSE(second->refToWallObj->Active() || second->refToBaseObj->Active());

  // Passing over the other door must not close that one's opening.
  Editor().MoveElement({10, 0, 60});
  // The door is over the other doorway now, so confirming sends it back to the south wall at {20,
  // 0, 10}.
  Editor().OkBtnPressed();
  EXPECT_THAT(door->refToModel->Position(), IsNear(second->currentPosition));
  EXPECT_EQ(second->refToWallElement.lock(), door);
  EXPECT_TRUE(CellAt({10, 0, 60}, 'W')->disabledWallCell);
}

TEST_F(Placement, WideElementsStayInsideEveryCorner) {
  for (const int xmlId : {2, 3}) {
    for (const Vec3& corner : {Vec3{10, 0, 10}, Vec3{10, 0, 90}, Vec3{70, 0, 90}, Vec3{70, 0, 10}}) {
      const ElementPtr window = Pick("FashionWindows", xmlId, corner);
      for (const Ref<Node>& cell : window->busyPositions) {
        // CellAt finds nothing past the end of a wall, so a covered position that hangs over a
        // corner fails here.
        EXPECT_TRUE(CellAt(Flattened(cell->Position()), window->direction))
            << "window " << xmlId << " hangs off the wall at " << corner.x << ", " << corner.z;
      }
    }
  }
}

TEST_F(Placement, OnlyInACornerCanAWindowBeTurnedAndThenToTheOtherWall) {
  const ElementPtr window = Pick("Windows", 1, {10, 0, 20});
  EXPECT_FALSE(SC::menuManager->editElementRotateBtn->ActiveSelf());
  // The west and south walls meet at this point, which gives the window a second wall to turn to;
  // the turn must free the west cell and take the south one.
  Editor().MoveElement({10, 0, 10});
  EXPECT_TRUE(SC::menuManager->editElementRotateBtn->ActiveSelf());

  Editor().RotateBtnPressed();
  Editor().OkBtnPressed();
  EXPECT_EQ(window->correctRotation, 180);
  EXPECT_TRUE(CellAt({10, 0, 10}, 'S')->disabledWallCell);
  EXPECT_FALSE(CellAt({10, 0, 10}, 'W')->disabledWallCell);
}

TEST_F(Placement, HastyTurnsEndOnARightAngleThatWasTested) {
  const ElementPtr rack = Buy("Racks", 1, {10, 0, 10});
  Editor().FindElementObject(rack);
  // Six quarter turns starting from north end at south. Only five frames pass after each press,
  // yet the direction must already have advanced.
  for (const char facing : {'E', 'S', 'W', 'N', 'E', 'S'}) {
    Editor().RotateBtnPressed();
    driver->Frames(5);
    EXPECT_EQ(rack->direction, facing);
  }
  // Facing south it reaches through the west wall.
  Editor().OkBtnPressed();
  Wait(1);
  // South is refused, so confirming goes back to rotation 0, and the model itself must end there
  // rather than partway through a turn.
  EXPECT_EQ(rack->correctRotation, 0);
  EXPECT_EQ(rack->ModelYaw(), 0);
  EXPECT_FALSE(GlowsRed(*rack));
}

TEST_F(Placement, SmallThingsRideOnTablesOneAtATime) {
  const ElementPtr table = Buy("Tables", 1, {20, 0, 30});
  const ElementPtr vase = Buy("Decorations", 1, {20, 0, 30});
  EXPECT_EQ(table->refToUpperElement, vase);
  EXPECT_FALSE(Pick("Decorations", 2, {20, 0, 30})->correctPostionOrRotation);

  Editor().FindElementObject(table);
  Editor().MoveElement({30, 0, 30});
  // The vase was not moved itself: its stored place has to follow the table's seat.
  EXPECT_THAT(vase->correctPosition, IsNear(table->Seat()->Position()));

  Editor().FindElementObject(vase);
  Editor().RotateBtnPressed();
  Wait(1);
  EXPECT_TRUE(vase->correctPostionOrRotation) << "turning must not make it collide with its own table";
  Editor().MoveElement({20, 0, 20});
  EXPECT_EQ(table->refToUpperElement, nullptr);
  // Off the table, the vase must hang beside it in the tree and no longer under it, or it would
  // still ride along.
  EXPECT_EQ(vase->refToModel->Parent(), table->refToModel->Parent());

  // Back on the table, so that removing the table has to take the vase's model and record with it.
  Editor().MoveElement({30, 0, 30});
  Editor().FindElementObject(table);
  Editor().RemoveBtnPressed();
  Wait(0.1F);
  EXPECT_FALSE(vase->refToModel);
  EXPECT_EQ(Storey().RecordOf(*vase), nullptr);
}

TEST_F(Placement, OnlyABasinGoesIntoTheCabinetWhoseBoardMakesWay) {
  const ElementPtr cabinet = Buy("WallPieces", 3, {10, 0, 30});
  const Ref<Node> board = cabinet->refToModel->Find("Model/board");
  // An ordinary decoration is tried while the cabinet is empty, since with the basin in place the
  // refusal could come from the seat being taken.
  EXPECT_FALSE(Pick("Decorations", 1, {10, 0, 30})->correctPostionOrRotation);

  const ElementPtr basin = Buy("Decorations", 5, {10, 0, 30});
  EXPECT_FALSE(board->Active());
  EXPECT_THAT(basin->refToModel->Forward(), IsNear(cabinet->refToModel->Forward()));

  Editor().FindElementObject(basin);
  Editor().RemoveBtnPressed();
  EXPECT_TRUE(board->Active());
}

}  // namespace
}  // namespace sorvane
