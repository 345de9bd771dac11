#include "content/designer/figure/Figure.h"
#include "content/people/Rig.h"
#include "designer/interface/carousel/CardModel.h"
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

/// A card's model costs nothing until a card shows it, is shared while cards do, and fills the cube of a card.
TEST_F(FittingRoomTest, ACardsModelIsMadeOnlyWhileACardShowsIt) {
  std::vector<Ref<CardModel>> models;
  for (const char* holder : {"ThumbDress", "ThumbDecorations"}) {
    for (const Ref<CardModel>& model : fitting.model->Find(holder)->GetAllInSubtree<CardModel>())
      models.push_back(model);
  }
  ASSERT_GT(models.size(), 24U);
  for (const Ref<CardModel>& model : models) {
    SCOPED_TRACE(model->node->name);
    EXPECT_FALSE(model->Made());
    MeshPtr shown = model->Mesh();
    EXPECT_TRUE(model->Made());
    EXPECT_EQ(model->Mesh(), shown);
    const Bounds& bounds = shown->GetBounds();
    // The card's copy is lighter than the part she wears, but framed as that is.
    EXPECT_NEAR(std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z}), 1, 0.03F);
    EXPECT_NEAR(length(bounds.Center()), 0, 0.05F);
    shown = nullptr;
    EXPECT_FALSE(model->Made());
  }
}

}  // namespace
}  // namespace sorvane::Kestrova
