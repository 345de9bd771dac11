#include "content/designer/figure/Figure.h"
#include "content/people/Rig.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace sorvane::Kestrova {
namespace {

class FittingRoomTest : public EngineTest {
 protected:
  Ref<Node> stage = Node::Create("3dScene");
  FittingRoom fitting = BuildFittingRoom(stage);
};

/// Her hands hang beside the skirt, far enough that cloth and hand stay apart from every side and her hand's shadow
/// falls on the skirt beside it rather than under it.
TEST_F(FittingRoomTest, HerHandsStayClearOfEverySkirt) {
  constexpr float clearance = 0.8F;  // In the body's units, of which she is about 17 tall.
  const Ref<Node> body = fitting.body->Find("Skin");
  const Mesh& atRest = *body->Get<SkinnedRenderer>()->mesh;
  std::vector<std::uint32_t> hand;
  for (std::uint32_t index = 0; index < atRest.positions.size(); ++index) {
    const BoneWeights& weights = atRest.boneWeights[index];
    const auto bone = static_cast<Bone>(weights.bones[0]);
    if ((bone == Bone::LeftWrist || bone == Bone::RightWrist) && weights.weights[0] > 0.5F) hand.push_back(index);
  }
  ASSERT_GT(hand.size(), 100U);

  for (const Ref<Node>& skirt : fitting.rotationHolder->Find("Dress/DressBottoms")->Children()) {
    skirt->Get<Renderer>()->SetEnabled(true);
    // Her head turns as she stands; her arms should not.
    for (int moment = 0; moment < 2; ++moment) {
      engine.RunFor(4);
      const MeshPtr cloth = skirt->Get<SkinnedRenderer>()->Bake();
      const MeshPtr skin = body->Get<SkinnedRenderer>()->Bake();
      float nearest = unlimited;
      for (const std::uint32_t index : hand) {
        const Vec3 point = skirt->InverseTransformPoint(body->TransformPoint(skin->positions[index]));
        for (const Vec3& onCloth : cloth->positions) nearest = std::min(nearest, distance(point, onCloth));
      }
      EXPECT_GT(nearest, clearance) << skirt->name;
    }
    skirt->Get<Renderer>()->SetEnabled(false);
  }
}

}  // namespace
}  // namespace sorvane::Kestrova
