/*
 * Puts people on a stage, plays their animations and measures what comes of it: feet that hold the
 * ground, events in the right order, and skin and hands that stay on the proper side of the cloth.
 * Enter must come first in the animated tests, as it activates the person and attaches the
 * component that moves her and records events. The cloth tests bake the posed meshes every few
 * frames and shoot rays from skin to cloth. The last tests pose nothing and only add up triangles
 * against a budget.
 */
#include "content/people/People.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "content/people/Physique.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace sorvane {
namespace {

using testing::ElementsAre;

/// Moves a person as her clips say, and notes their events.
class Stagehand final : public Component {
 public:
  std::vector<std::string> events;

  void OnAnimationEvent(std::string_view name) override { events.emplace_back(name); }
  // The clip's root motion is added to the position here, so the distances measured in the tests
  // come from the clips themselves.
  void OnRootMotion() override { node->SetPosition(node->Position() + node->Get<Animator>()->RootMotion()); }
};

class PeopleTest : public EngineTest {
 protected:
  Ref<Stagehand> Enter(const Person& person) {
    const Ref<Stagehand> stagehand = person.root->Add<Stagehand>();
    // Distances in the tests that call Enter hold for a person at this scale; changing it shifts
    // the expected paces and positions.
    person.root->SetLocalScale(Vec3{0.8F});
    person.root->SetActive(true);
    return stagehand;
  }

  Ref<Node> stage = Node::Create("Stage");
  CustomerModel customer = BuildCustomers(stage).front();
};

TEST_F(PeopleTest, APlantedFootStaysWhereItIsAtAnyPace) {
  Enter(customer);
  const Ref<Node> foot = customer.root->FindDescendant("RightFoot");
  for (const float forward : {0.3F, 0.6F, 0.7F, 0.8F, 1.0F}) {
    SCOPED_TRACE(forward);
    customer.animator->SetFloat("Forward", forward);
    // The first 30 frames after a change of pace are left out of the measurement, so the blend
    // from the previous pace does not count.
    Frames(30);
    const float start = customer.root->Position().z;
    Vec3 before = foot->TransformPoint(Rig::ball);
    int planted = 0;
    float slid = 0;
    for (int frame = 0; frame < 240; ++frame) {
      Frames();
      const Vec3 ball = foot->TransformPoint(Rig::ball);
      EXPECT_GT(ball.y, -0.1F);
      // The ball must be low in this frame and the one before, so the movement of landing or
      // lifting off is not taken for sliding.
      if (std::max(ball.y, before.y) < 0.04F) {
        ++planted;
        slid += length(Flattened(ball - before));
      }
      before = ball;
    }
    const float walked = customer.root->Position().z - start;
    // The 240 frames last four seconds. The pace is proportional to Forward, with 12 units a
    // second at 0.7, so 0.3 gives about 5.1.
    EXPECT_NEAR(walked / 4, 12 * forward / 0.7F, 0.3F);
    // Without enough planted frames the sum of sliding would be small for no good reason, and the
    // next check would prove nothing.
    EXPECT_GT(planted, 80);
    // At 0.7 she walks about 48 units, which allows the foot to slide less than 1.44 in all.
    EXPECT_LT(slid, 0.03F * walked);
  }
}

TEST_F(PeopleTest, PickingAndPuttingBackEndWithTheEventsThatACustomerWaitsFor) {
  const Ref<Stagehand> stagehand = Enter(customer);
  customer.animator->SetLayerWeight(1, 1);
  customer.animator->SetBool("StartPicking", true);
  engine.RunFor(3);
  // StartPicking alone brings her into the reach but must not fire anything; the events wait for
  // PickClothes.
  EXPECT_THAT(stagehand->events, ElementsAre());
  customer.animator->SetBool("PickClothes", true);
  engine.RunFor(3);
  EXPECT_THAT(stagehand->events, ElementsAre("GetClothes", "FinishPicking"));

  // Clearing the notes leaves only the events of putting back for the next comparison, which wants
  // the exact names in the exact order.
  stagehand->events.clear();
  customer.animator->SetBool("PickClothes", false);
  engine.RunFor(3);
  EXPECT_THAT(stagehand->events, ElementsAre("RemoveClothesss", "FinishPicking"));
  EXPECT_EQ(customer.animator->CurrentStateName(1), "Rest");
}

TEST_F(PeopleTest, TheDriverLeavesTheCabUnloadsAndWalksOn) {
  const Person driver = BuildDriver(stage);
  const Ref<Stagehand> stagehand = Enter(driver);
  driver.animator->SetTrigger("ExitTruck");
  engine.RunFor(2);
  EXPECT_THAT(driver.root->Position(), IsWithin(0.5F, Vec3{8.8F, 0, 0}));
  driver.animator->SetTrigger("RemoveOrder");
  // The pace is set while she or he is still to unload, so the walk must follow on its own once
  // the box is put down.
  driver.animator->SetFloat("Forward", 0.7F);
  engine.RunFor(3);
  EXPECT_THAT(stagehand->events, ElementsAre("MoveToStartPosition", "GetBoxFromTruck", "SetBoxToFreeStoragePlace"));
  EXPECT_EQ(driver.animator->CurrentStateName(), "Walk");
}

/// The triangles of one of a renderer's slots, as it is posed now.
struct Surface {
  MeshPtr mesh;
  std::vector<std::uint32_t> corners;

  // The bake is a snapshot of the current pose, so a new Surface is needed after frames have run.
  // The mesh must stay declared before the corners, which are copied from it.
  explicit Surface(const Ref<Node>& part, int slot = 0)
      : mesh(part->Get<SkinnedRenderer>()->Bake()), corners(mesh->subMeshes.at(slot)) {}

  // Tells whether a ray hits a triangle, from either side, nearer than the given limit. The limit
  // is in lengths of the direction, so pass a unit vector to measure in units.
  bool Meets(const Vec3& origin, const Vec3& direction, float within = unlimited) const {
    for (std::size_t at = 0; at < corners.size(); at += 3) {
      const Vec3& a = mesh->positions[corners[at]];
      const Vec3 ab = mesh->positions[corners[at + 1]] - a;
      const Vec3 ac = mesh->positions[corners[at + 2]] - a;
      // Solves origin + t * direction = a + u * ab + v * ac; the result holds u, v and t in x, y
      // and z. The small tolerances below keep a ray from slipping between two triangles along
      // their common edge.
      const Vec3 hit = glm::inverse(glm::mat3(ab, ac, -direction)) * (origin - a);
      if (hit.x >= -1e-4F && hit.y >= -1e-4F && hit.x + hit.y <= 1.0001F && hit.z > 0 && hit.z < within) return true;
    }
    return false;
  }

  /// Cloth lies on every side of the point.
  bool Surrounds(const Vec3& point) const {
    // Only the four level directions are tried, so the open waist and hem of a skirt do not
    // matter. Points and cloth are compared without conversion, which needs both parts to share
    // one coordinate space.
    return std::ranges::all_of(std::array{worldForward, -worldForward, worldRight, -worldRight},
                               [&](const Vec3& direction) { return Meets(point, direction); });
  }
};

TEST_F(PeopleTest, NoLegComesThroughAnySkirtInAFastWalk) {
  Enter(customer);
  customer.animator->SetFloat("Forward", 0.8F);
  for (const Garment& skirt : Skirts()) {
    SCOPED_TRACE(skirt.name);
    Wear(customer, skirt, "");
    const Mesh& atRest = *customer.shoes->Get<Renderer>()->mesh;
    const Mesh cloth = skirt.cloth(Detail::Shop).mesh;
    float frontHem = unlimited;
    for (const Vec3& point : cloth.positions) {
      // Takes the lowest point of the cloth in a narrow strip at the middle of the front, as the
      // hem's height at rest.
      if (point.z > 0 && std::abs(point.x) < 0.5F) frontHem = std::min(frontHem, point.y);
    }

    int covered = 0;
    int showing = 0;
    for (int step = 0; step < 16; ++step) {
      Frames(3);
      const Surface worn(customer.bottom);
      const Surface skin(customer.shoes);
      // Triangles share vertices; the set visits each one once.
      for (const std::uint32_t index : std::set(skin.corners.begin(), skin.corners.end())) {
        // Height is judged in the resting pose, so the same vertices are tested at every step.
        // With a hem at 5, those below 5.9 are skipped, as a stride may rightly bare them.
        if (atRest.positions[index].y < frontHem + 0.9F) continue;
        ++(worn.Surrounds(skin.mesh->positions[index]) ? covered : showing);
      }
    }
    // At least one vertex has to be found under the cloth, or a skirt whose vertices were all
    // skipped would pass untested.
    EXPECT_GT(covered, 0);
    EXPECT_EQ(showing, 0);
  }
}

TEST_F(PeopleTest, NoHandSinksIntoAnySkirtStandingOrWalking) {
  Enter(customer);
  for (const Garment& skirt : Skirts()) {
    Wear(customer, skirt, "");
    for (const float forward : {0.0F, 0.8F}) {
      customer.animator->SetFloat("Forward", forward);
      int hidden = 0;
      for (int step = 0; step < 16; ++step) {
        // Standing is sampled every 30 frames, over 480 in all, because it changes slowly; walking
        // is sampled every 3, over 48.
        Frames(forward == 0 ? 30 : 3);
        const Surface worn(customer.bottom);
        hidden += std::ranges::count_if(Surface(customer.rightHand).mesh->positions,
                                        [&](const Vec3& point) { return worn.Surrounds(point); });
      }
      EXPECT_EQ(hidden, 0) << skirt.name << " at the pace " << forward;
    }
  }
}

TEST_F(PeopleTest, NoSkinComesThroughAnyTopOrSleeveWhileSheWalksAndReaches) {
  constexpr float depth = 0.2F;
  Enter(customer);
  customer.animator->SetFloat("Forward", 0.8F);
  for (const Garment& garment : AllGarments()) {
    if (!garment.skin) continue;
    Wear(customer, garment, "");
    const Ref<Node> part = PartFor(customer, garment);
    int through = 0;
    for (int step = 0; step < 24; ++step) {
      // The first twelve steps only walk; the last twelve lay the reaching arm of layer 1 over the
      // walk.
      customer.animator->SetLayerWeight(1, step < 12 ? 0 : 1);
      customer.animator->SetBool("StartPicking", step >= 12);
      Frames(4);
      // Garments differ in which slot holds the skin, so cloth and skin swap their slots together.
      const Surface cloth(part, garment.SkinComesFirst() ? 1 : 0);
      const Surface skin(part, garment.SkinComesFirst() ? 0 : 1);
      for (const std::uint32_t index : std::set(skin.corners.begin(), skin.corners.end())) {
        const Vec3& point = skin.mesh->positions[index];
        const Vec3 outward = Normalized(skin.mesh->normals[index]);
        // Skin is through when cloth lies close behind it and none in front. Covered skin has
        // cloth in front, and a bare neck has none within 0.2 behind, so neither counts.
        through += cloth.Meets(point, -outward, depth) && !cloth.Meets(point, outward);
      }
    }
    EXPECT_EQ(through, 0) << garment.name;
  }
}

TEST_F(PeopleTest, TheShopGirlAndTheDriverKeepToAPersonsBudget) {
  for (const Person& person : {BuildShopGirl(stage, "ShopGirl", Detail::Shop), BuildDriver(stage)}) {
    int triangles = 0;
    for (const Ref<Renderer>& part : person.root->GetAllInSubtree<Renderer>()) {
      // Parts that are switched off themselves do not count, nor do renderers without a mesh.
      if (part->mesh && part->node->ActiveSelf()) triangles += part->mesh->TriangleCount();
    }
    EXPECT_LE(triangles, 2500) << person.root->name;
  }
}

// Gives the heaviest single piece below a holder, for holders whose pieces are alternatives; it is
// 0 when there are none.
int MostTriangles(const Ref<Node>& holder) {
  int most = 0;
  for (const Ref<Renderer>& piece : holder->GetAllInSubtree<Renderer>())
    most = std::max(most, piece->mesh->TriangleCount());
  return most;
}

TEST_F(PeopleTest, TheMostElaborateCustomerAndHangerKeepToTheirBudgets) {
  std::array<int, 5> worn{};
  std::array<int, 5> hung{};
  for (const Garment& garment : AllGarments()) {
    const auto kind = static_cast<std::size_t>(garment.kind);
    // Keeps the heaviest garment of each kind, worn and hung, so the sums below cover the worst
    // outfit that can be put together.
    worn.at(kind) = std::max(worn.at(kind), garment.ShopMesh()->TriangleCount());
    hung.at(kind) = std::max(hung.at(kind), garment.HangerMesh()->TriangleCount());
  }
  const auto hair = [this](std::string_view group) { return MostTriangles(customer.rootOfHair->Find(group)); };
  const int hat = MostTriangles(customer.rootToHats);
  // Three ways to fill the head compete: a full ponytail without a hat, short hair with a hat, or
  // the base of the bangs with either bangs or a hat. With a base of 300, bangs of 200 and a hat
  // of 250, the last costs 550.
  const int hairdo = std::max({hair("Ponytail/Back") + hair("Ponytail/Base") + hair("Ponytail/Front"),
                               hair("Short") + hat, hair("Bangs/MastHave") + std::max(hair("Bangs/Bangs"), hat)});
  const int body = MostTriangles(customer.face) + MostTriangles(customer.shoes) + MostTriangles(customer.rootOfGlasses);
  // The sum starts from body and hair and adds one garment of each kind; hangers carry garments
  // alone and start from 0.
  EXPECT_LE(std::accumulate(worn.begin(), worn.end(), body + hairdo), 2500);
  EXPECT_LE(std::accumulate(hung.begin(), hung.end(), 0), 250);
}

}  // namespace
}  // namespace sorvane
