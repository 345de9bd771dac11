/*
 * Sends walkers over a ground of 200 by 200 and checks how their agents get round, across and past
 * obstacles and one another. An agent only proposes a velocity; the walker moves its own node by
 * it each frame and keeps a trail of positions. The fixture lays the ground before each test, and
 * a test then runs frames until an agent says it has arrived or the time is up. Verdicts come from
 * the final position or from the trail.
 */
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/NavThreshold.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace sorvane {
namespace {

using Kind = NavObstacle::Kind;

/// Walks where its agent proposes, and remembers where it has been.
class Walker final : public Component {
 public:
  Ref<NavAgent> agent;
  std::vector<Vec3> trail;

  void OnFrame() override {
    trail.push_back(node->Position());
    node->SetPosition(node->Position() + agent->DesiredVelocity() * Time::frame);
  }

  /// To where it had been some seconds before.
  bool CameBack() const {
    // The trail has one entry per frame, so the gap is three seconds counted in entries. At 60
    // frames a second it is 180, and entry 185 is the first to be compared, with entry 0 alone.
    // Staying within one unit of a place for longer than the gap counts as coming back too; a
    // trail shorter than the gap never does.
    constexpr std::size_t gap = 3 * Time::framesPerSecond;
    for (std::size_t now = gap; now < trail.size(); now += 5) {
      for (std::size_t then = 0; then < now - gap; then += 5) {
        if (distance(trail[now], trail[then]) < 1) return true;
      }
    }
    return false;
  }

  bool Entered(const Rect& area) const {
    return std::ranges::any_of(trail, [&](const Vec3& at) { return area.Contains({at.x, at.z}); });
  }
};

class NavigationTest : public EngineTest {
 protected:
  NavigationTest() { Node::Create("Ground")->Add<NavSurface>(Vec2{200, 200}); }

  // The rectangle lies on the ground, so its y is the world's z. With its centre at height 5 and a
  // height of 10, the block stands on the ground at height 0.
  static Ref<Node> Block(Kind kind, const Rect& area) {
    const Ref<Node> block = Node::Create("Block");
    block->SetPosition({area.Center().x, 5, area.Center().y});
    block->Add<NavObstacle>(kind, Vec3{area.Width(), 10, area.Height()});
    return block;
  }

  // Four strips, each two units thick, centred on the sides of a square. With half 15 they cover
  // 14 to 16 on each side, which leaves -14 to 14 free inside.
  static void Ring(Kind kind, float half) {
    for (const float side : {-half, half}) {
      Block(kind, {{-half, side - 1}, {half, side + 1}});
      Block(kind, {{side - 1, -half}, {side + 1, half}});
    }
  }

  static Ref<Walker> Send(const Vec3& from, const Vec3& to) {
    const Ref<Node> node = Node::Create("Walker");
    node->SetPosition(from);
    const Ref<Walker> walker = node->Add<Walker>();
    // OnFrame follows this reference unchecked, so it must be set before the first frame runs.
    walker->agent = node->Add<NavAgent>();
    walker->agent->speed = 12;
    walker->agent->SetDestination(to);
    return walker;
  }

  bool Arrives(const Ref<Walker>& walker, float seconds) {
    return RunUntil([&] { return walker->agent->Arrived(); }, seconds);
  }
};

TEST_F(NavigationTest, WalksStraightAcrossOpenGround) {
  const Ref<Walker> walker = Send({-90, 0, -70}, {85, 0, 60});
  // The way is about 218 units, 18.2 seconds at speed 12, so the limit is about 19.1 seconds and
  // leaves a twentieth for detours and slowing down.
  EXPECT_TRUE(Arrives(walker, distance(Vec2{-90, -70}, Vec2{85, 60}) / 12 * 1.05F));
  EXPECT_THAT(walker->node->Position(), IsWithin(0.6F, Vec3{85, 0, 60}));
  EXPECT_EQ(walker->agent->DesiredVelocity(), Vec3{});
}

TEST_F(NavigationTest, TakesALongWayRoundFurnitureEvenWhenItIsPutDownLate) {
  const Ref<Walker> walker = Send({0, 0, -30}, {0, 0, 30});
  const Ref<Node> counter = Block(Kind::Furniture, {{-70, 60}, {70, 64}});
  Frames(30);
  // Until now the counter lay beyond the goal. Moving its node puts it across a path that is
  // already being walked, and the agent has to notice that by itself.
  counter->SetPosition({0, 5, 0});

  EXPECT_TRUE(Arrives(walker, 20));
  EXPECT_FALSE(walker->Entered({{-70, -2}, {70, 2}}));
}

TEST_F(NavigationTest, CrossesFurnitureToAGoalThatIsWalledInByIt) {
  Ring(Kind::Furniture, 15);
  const Ref<Walker> walker = Send({-60, 0, 3}, {0, 0, 0});
  EXPECT_TRUE(Arrives(walker, 10));
  EXPECT_THAT(walker->node->Position(), IsWithin(0.6F, Vec3{}));

  walker->agent->SetDestination({60, 0, 60});
  EXPECT_TRUE(Arrives(walker, 12));
  EXPECT_THAT(walker->node->Position(), IsWithin(0.6F, Vec3{60, 0, 60}));
}

TEST_F(NavigationTest, FurnitureThatStandsInADoorwayIsReachedFromItsOwnSide) {
  // A wall along z = 0 with a doorway, and a gap far to the east. The furniture on the north stands in the doorway,
  // and its goal lies nearer to the ground beyond the doorway than to any ground on its own side.
  Block(Kind::Wall, {{-100, -1}, {-4, 1}});
  Block(Kind::Wall, {{4, -1}, {60, 1}});
  Block(Kind::Wall, {{70, -1}, {100, 1}});
  const Ref<Node> doorway = Node::Create("Doorway");
  doorway->SetPosition({0, 5, 0});
  doorway->Add<NavThreshold>(Vec3{8, 10, 2});
  Block(Kind::Furniture, {{-12, 1}, {12, 14}});

  const Vec3 goal{0, 0, 3};
  const Ref<Walker> walker = Send({-60, 0, 40}, goal);
  EXPECT_TRUE(Arrives(walker, 20));
  EXPECT_GT(walker->node->Position().z, 1);
  EXPECT_LT(distance(walker->node->Position(), goal), 15);
}

TEST_F(NavigationTest, NobodyDithersInAMazeOfFurniture) {
  Dice dice(8);
  const auto anyCell = [&dice] { return Vec3{dice.Int(-9, 9), 0, dice.Int(-9, 9)} * 10.0F; };
  for (int piece = 0; piece < 220; ++piece) {
    // Pieces are 8 wide on cells 10 apart: one at 20 ends at 24 and the next begins at 26, which
    // leaves a lane of 2. Several pieces may fall on one cell.
    const Vec2 at = Vec2{dice.Int(-9, 9), dice.Int(-9, 9)} * 10.0F;
    Block(Kind::Furniture, {at - 4.0F, at + 4.0F});
  }

  for (int walk = 0; walk < 200; ++walk) {
    // A statement of its own fixes the order of the draws. C++ leaves the order of arguments open,
    // so two draws within one call could swap start and goal between compilers.
    const Vec3 from = anyCell();
    const Ref<Walker> walker = Send(from, anyCell());
    ASSERT_TRUE(Arrives(walker, 60)) << "walk " << walk;
    EXPECT_FALSE(walker->CameBack()) << "walk " << walk;
    // A walker left standing would be one more agent for the next one to step round.
    walker->node->DestroyNow();
  }
}

TEST_F(NavigationTest, StopsAtAWallThatItCannotGetRoundAndCannotBePushedThrough) {
  Ring(Kind::Wall, 15);
  const Ref<Walker> walker = Send({-60, 0, 3}, {-10, 0, 3});
  EXPECT_TRUE(Arrives(walker, 10));
  EXPECT_LT(distance(walker->node->Position(), Vec3{-10, 0, 3}), 15);

  for (int push = 0; push < 60; ++push) {
    // Sixty pushes of one unit would carry the walker right through the ring, 32 units across, if
    // nothing held it back.
    walker->node->SetPosition(walker->node->Position() + Vec3{1, 0, 0});
    Frames();
  }
  EXPECT_FALSE(walker->Entered({{-14, -14}, {14, 14}}));
}

TEST_F(NavigationTest, UsesAGapAsSoonAsAWallIsTakenAway) {
  Block(Kind::Wall, {{-100, -1}, {-5, 1}});
  Block(Kind::Wall, {{5, -1}, {100, 1}});
  const Ref<Node> plug = Block(Kind::Wall, {{-5, -1}, {5, 1}});
  const Ref<Walker> walker = Send({20, 0, -20}, {20, 0, 20});
  engine.RunFor(4);
  EXPECT_LT(walker->node->Position().z, 0);

  plug->SetActive(false);
  engine.RunFor(7);
  EXPECT_THAT(walker->node->Position(), IsWithin(0.6F, Vec3{20, 0, 20}));
}

TEST_F(NavigationTest, TwoCrowdsPassEachOtherThroughOneDoor) {
  const Rect leftWall{{-100, -1}, {-3.5F, 1}};
  const Rect rightWall{{3.5F, -1}, {100, 1}};
  Block(Kind::Wall, leftWall);
  Block(Kind::Wall, rightWall);

  Dice dice(3);
  std::vector<Ref<Walker>> crowd;
  for (int index = 0; index < 30; ++index) {
    const float side = index % 2 == 0 ? 1 : -1;
    const auto somewhere = [&](float z) { return Vec3{dice.Float(-20, 20), 0, z * dice.Float(10, 30)}; };
    const Vec3 from = somewhere(side);
    crowd.push_back(Send(from, somewhere(-side)));
  }

  engine.RunFor(20);
  for (const Ref<Walker>& walker : crowd) {
    EXPECT_THAT(walker->node->Position(), IsWithin(0.6F, *walker->agent->Destination()));
    EXPECT_FALSE(walker->Entered(leftWall) || walker->Entered(rightWall));
  }
}

TEST_F(NavigationTest, TwoWhoMeetHeadOnStepAside) {
  const Ref<Walker> first = Send({-30, 0, 10}, {30, 0, 10});
  const Ref<Walker> second = Send({30, 0, 10}, {-30, 0, 10});
  ASSERT_TRUE(Arrives(first, 7));

  // Both walkers were added before the first frame and record once per frame, so equal indices
  // mean the same moment in both trails.
  for (std::size_t frame = 0; frame < first->trail.size(); ++frame) {
    ASSERT_GT(distance(first->trail[frame], second->trail[frame]), 2.5F) << "in frame " << frame;
  }
}

TEST_F(NavigationTest, OneWhoIsSlightGivesWayEarlyToOneWhoIsBroad) {
  const Ref<Node> broad = Node::Create("Broad");
  broad->SetPosition({0, 0, 10});
  broad->Add<NavAgent>()->radius = 4;
  const Ref<Walker> slight = Send({-30, 0, 10.5F}, {30, 0, 10.5F});
  slight->agent->radius = 0.5F;
  ASSERT_TRUE(RunUntil([&] { return slight->node->Position().x > -12; }, 5));

  // The broad one's reach is what counts: well before the slight one comes near, she has begun to step aside.
  EXPECT_GT(std::abs(slight->node->Position().z - 10.5F), 0.1F);
  ASSERT_TRUE(Arrives(slight, 7));
  // 4.5 is the sum of the two radii, 4 and 0.5.
  for (const Vec3& at : slight->trail) ASSERT_GT(distance(at, broad->Position()), 4.5F);
}

TEST_F(NavigationTest, StepsDownAKerbOntoGroundThatTouches) {
  const Ref<Node> road = Node::Create("Road");
  road->SetPosition({0, -0.6F, 120});
  road->Add<NavSurface>(Vec2{200, 40});

  const Ref<Walker> walker = Send({0, 0, 80}, {10, -0.6F, 125});
  EXPECT_TRUE(Arrives(walker, 6));
  EXPECT_THAT(walker->node->Position(), IsWithin(0.6F, Vec3{10, -0.6F, 125}));
  // The kerb drops by 0.6, as much as the tolerance above, so the height needs a check of its own.
  EXPECT_FLOAT_EQ(walker->node->Position().y, -0.6F);
}

}  // namespace
}  // namespace sorvane
