/*
 * Tests the building itself: walls that give way to the camera, rooms that open, doors, and a
 * second storey. Each test starts from the opened starting shop, and two of them then load a
 * taller one in its place. They call the managers directly and check both the model and the nodes
 * that show it. Positions are in units of ten to a tile.
 */
#include <set>

#include "content/scenes/ShopScene.h"
#include "core/SaveManager.h"
#include "core/SceneNames.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "interface/camera/CameraManager.h"
#include "support/FurnishingTest.h"
#include "world/HouseManager.h"
#include "world/triggers/DoorManager.h"

namespace sorvane {
namespace {

using GlobalVariables::house;

class Building : public FurnishingTest {
 protected:
  void SetUp() override { Open(); }

  /// The facings of the main room's walls that are at full height, in alphabetical order.
  static std::string StandingWalls() {
    // A set sorts the letters and merges walls of the same facing, so the result can be compared
    // with a text such as "EN".
    std::set<char> facings;
    for (const WallPtr& wall : MainRoom().listOuterWalls) {
      // The first cell stands for its whole wall.
      if (wall->listOfWallCells.front()->refToWallObj->Active()) facings.insert(wall->direction);
    }
    return {facings.begin(), facings.end()};
  }

  void LoadTwoStoreys() {
    const BuildingPlan plan{.storeys = {{{7, 3}}, {{7, 3}}}};
    // Registers the two-storey builder under the shop's own name, so loading the shop builds it.
    // The plan is captured by value because the builder is used after this function has returned.
    Scene::Register(std::string(SceneNames::shop), [plan](SceneBuilder& scene) { BuildShopScene(scene, plan); });
    Scene::Load(SceneNames::shop);
    Wait(4);
  }
};

TEST_F(Building, WallsBetweenTheCameraAndTheShopAreCutAwayWithTheirWindows) {
  const Ref<Node> northWindow = Placed("Windows")->refToModel;
  // Seen from a corner, the two far walls stand: a turn of 45 leaves east and north. At 90 none is
  // expected to stand.
  for (const auto& [yaw, standing] : {std::pair(45, "EN"), {135, "ES"}, {225, "SW"}, {315, "NW"}, {90, ""}}) {
    SC::cameraManager->cameraHolder->SetLocalEuler({0, yaw, 0});
    SC::houseManager->ShowHideOuterWalls();
    EXPECT_EQ(StandingWalls(), standing) << yaw;
    // The window must follow its wall: it shows either its full wall piece or its low base, never
    // both.
    const bool northStands = std::string_view(standing).find('N') != std::string_view::npos;
    EXPECT_EQ(northWindow->Find("Model/wall")->Active(), northStands) << yaw;
    EXPECT_EQ(northWindow->Find("Model/base")->Active(), !northStands) << yaw;
  }
}

TEST_F(Building, OpeningRoomsGrowsTheShopAndCarriesWhatHungOnThePartitionAlong) {
  // At x = 70 lies the edge of the main room, on the partition to the rooms still locked.
  const ElementPtr window = Buy("Windows", 1, {70, 0, 70});
  const ElementPtr shelf = Buy("WallPieces", 1, {70, 0, 50});
  // A copy of the list, so the indices below keep their meaning while rooms are unlocked.
  const std::vector<RoomPtr> rooms = Storey().listOfRooms;
  // Rooms are offered in turn: the second has no panel while the first is still locked, and the
  // third gets one once both are open.
  EXPECT_TRUE(rooms[1]->infoPanel_1->Active());
  EXPECT_FALSE(rooms[2]->infoPanel_1->Active());

  rooms[1]->Unlock();
  rooms[2]->Unlock();
  // The main room had 7 by 9 tiles; the two rooms double its width to 14, which gives 126 cells
  // and 46 wall cells around them.
  EXPECT_EQ(MainRoom().listOfFloorCellsForRoom.size(), 14 * 9);
  EXPECT_TRUE(rooms[3]->infoPanel_1->Active());
  EXPECT_EQ(house->GetOuterWallCells().size(), 2 * 14 + 2 * 9);
  // What hung on the partition moves to the new outer wall, from x = 70 to 140, with z unchanged.
  EXPECT_THAT(window->correctPosition, IsNear(Vec3{140, 0, 70}));
  EXPECT_THAT(shelf->correctPosition, IsNear(Vec3{140, 0, 50}));
  EXPECT_THAT(window->onStickyWallCells, testing::SizeIs(1));
  // The window of the north wall stays, as that wall has not moved.
  EXPECT_THAT(Placed("Windows")->correctPosition, IsNear(Vec3{30, 0, 90}));
  // x = 80 was behind the partition before and is floor of the main room now.
  EXPECT_TRUE(Pick("Racks", 1, {80, 0, 30})->correctPostionOrRotation);
}

TEST_F(Building, ADoorStaysOpenForTheLastPersonAndClosesTheWayItOpened) {
  const Ref<Node> door = Node::Create("Door");
  const auto machine = StateMachine::Make();
  // The door manager gets a bare door: a child with an animator that has just the two flags.
  machine->AddBool("In");
  machine->AddBool("Out");
  machine->Base().AddState("Still");
  const Ref<Animator> leaf = door->AddChild("door")->Add<Animator>(machine);
  const Ref<DoorManager> manager = door->Add<DoorManager>();
  const auto person = [](int layer) {
    // Both persons share a name, so the door has to tell them apart by something else.
    const Ref<Node> node = Node::Create("Same name");
    node->SetLayer(layer);
    return node->Add<SphereCollider>(1);
  };
  const auto first = person(Layers::human);
  const auto second = person(Layers::human);

  manager->OnDirectionEnter(*person(Layers::box), "In");
  EXPECT_FALSE(manager->open);
  manager->OnDirectionEnter(*first, "In");
  manager->OnDirectionEnter(*second, "Out");
  // The first person leaves while the second, who came from the other side, is still there. The
  // door must stay open under "In", the flag it was opened with.
  manager->OnDirectionExit(*first, "In");
  EXPECT_TRUE(leaf->GetBool("In"));
  // Nobody is left now, so neither flag may remain set, although this person came and went by
  // "Out".
  manager->OnDirectionExit(*second, "Out");
  EXPECT_FALSE(leaf->GetBool("In") || leaf->GetBool("Out"));
}

TEST_F(Building, TheViewClimbsTwoStoreysToTheRoofAndBack) {
  LoadTwoStoreys();
  struct Stop {
    bool upward;
    int floor;
    bool upperShown;
    bool roof;
    float height;
  };
  // One grid layer for each storey.
  EXPECT_EQ(GlobalVariables::listOfGridLayers.size(), 2);
  const FloorPtr upper = house->listOfFloors[1];
  // Each row is one step and the state after it. A step down from the ground changes nothing.
  // Floor 2 is the roof above the two storeys, where the view stays at height 20, and another step
  // up changes nothing.
  for (const Stop& stop : std::initializer_list<Stop>{{false, 0, false, false, 0},
                                                      {true, 1, true, false, 20},
                                                      {true, 2, true, true, 20},
                                                      {true, 2, true, true, 20},
                                                      {false, 1, true, false, 20},
                                                      {false, 0, false, false, 0}}) {
    SC::houseManager->ShowUpperFloor(stop.upward);
    // Gives the camera time to reach its new height.
    Wait(0.5F);
    EXPECT_EQ(house->currentFloor, stop.floor);
    EXPECT_EQ(upper->listOfOuterWalls.front()->listOfWallCells.front()->refToWallObj->Active(), stop.upperShown);
    EXPECT_EQ(upper->listOfRooms.front()->refToFloorOfRoom->Active(), stop.upperShown);
    EXPECT_EQ(upper->planeForMoveing->Active(), stop.upperShown);
    EXPECT_EQ(house->roof->Active(), stop.roof);
    EXPECT_FLOAT_EQ(SC::cameraManager->cameraHolder->Position().y, stop.height);
  }
}

TEST_F(Building, AnUpperStoreyKeepsItsOwnFurnitureAndLeavesTheGroundFloorsPaintAlone) {
  LoadTwoStoreys();
  // Painted on the ground floor before going up, so that a save which mixes up the storeys would
  // show in the texture below.
  MainRoom().PaintWholeFloor(3, 0);
  SC::houseManager->ShowUpperFloor(true);
  Buy("Plants", 2, {30, 0, 80});
  ASSERT_TRUE(SC::saveManager->SaveAll());

  // Builds the house anew, so what follows comes from the save and not from the nodes above.
  LoadTwoStoreys();
  const std::vector<ElementPtr>& upstairs = house->listOfFloors[1]->listOfElements;
  // Has to end the test when it fails, since the next lines use the first element.
  ASSERT_THAT(upstairs, testing::SizeIs(1));
  // The height of 20 is that of the upper storey; the plant was bought at 0 in the storey's own
  // terms.
  EXPECT_THAT(upstairs[0]->refToModel->Position(), IsNear(Vec3{30, 20, 80}));
  // The view starts on the ground floor again, so the furniture above is loaded but hidden.
  EXPECT_FALSE(upstairs[0]->refToModel->Active());
  EXPECT_EQ(MainRoom().refToMaterialForFloor->GetTexture("_Diffuse")->name,
            GlobalVariables::dicOfFloorMaterials.At(3)->nameOfMainTex);

  SC::houseManager->ShowUpperFloor(true);
  EXPECT_TRUE(upstairs[0]->refToModel->Active());
  // At the same spot upstairs a window finds wall cells to hang on and a door finds none.
  EXPECT_THAT(Pick("Windows", 1, {10, 0, 30})->ReturnWallCells(), testing::Not(testing::IsEmpty()));
  EXPECT_THAT(Pick("Doors", 1, {10, 0, 30})->ReturnWallCells(), testing::IsEmpty());
}

}  // namespace
}  // namespace sorvane
