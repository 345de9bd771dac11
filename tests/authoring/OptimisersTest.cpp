/*
 * Merges small hand-made pieces below a shelf and checks the objects that come out: their
 * triangles, positions, lightmap data and warnings. The fixture builds a room with a shelf, the
 * tests hang pieces on it, and Merge runs the optimizer and returns its result. Pieces must be
 * added before Merge, since the result is read straight from the room afterwards.
 */
#include "authoring/optimisers/BakeSettings.h"
#include "authoring/optimisers/MeshOptimizerManager.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace sorvane {
namespace {

using testing::ElementsAre;

class MeshMergeTest : public EngineTest {
 protected:
  /// Ten vertices along a bend; the first sub-mesh uses three of them and the second three others.
  static MeshPtr TwoTriangles() {
    auto mesh = std::make_shared<Mesh>();
    for (int index = 0; index < 10; ++index) {
      // Vertex i lies at (i, i * i, 0), so a position tells which vertex it came from: (7, 49) can
      // only be vertex 7.
      mesh->positions.emplace_back(index, index * index, 0);
      mesh->uvs.emplace_back(index, 0);
    }
    mesh->subMeshes = {{7, 3, 9, 9, 3, 7}, {0, 1, 2}};
    return mesh;
  }

  Ref<Node> AddPiece(MeshPtr mesh, std::vector<MaterialPtr> materials, const Vec3& at = {}) {
    Ref<Node> piece = shelf->AddChild("Piece", at);
    piece->Add<MeshRenderer>(std::move(mesh), std::move(materials));
    return piece;
  }

  Ref<Node> Merge() {
    // A second call reuses the component already on the room, which lets a test merge twice.
    const Ref<MeshOptimizerManager> optimizer = room->GetOrAdd<MeshOptimizerManager>();
    optimizer->rootOfObjForOptimization = shelf;
    optimizer->Optimize();
    return room->Find("Shelf_OPTIMIZED");
  }

  Ref<Node> room = Node::Create("Room");
  Ref<Node> shelf = room->AddChild("Shelf");
  MaterialPtr wood = Material::Make("Wood", "Lit");
  MaterialPtr brass = Material::Make("Brass", "Lit");
};

TEST_F(MeshMergeTest, MakesOneObjectForEachMaterialWhereThePiecesStood) {
  room->SetLocalPosition({0, 0, 50});
  AddPiece(TwoTriangles(), {wood, brass})->Add<BakeSettings>()->lightmapIndex = 4;
  AddPiece(TwoTriangles(), {wood, nullptr}, {100, 0, 0})->Add<BakeSettings>()->lightmapIndex = 5;
  // An inactive piece must add nothing, and neither must the null material above, so brass ends
  // with the single triangle of the first piece.
  AddPiece(TwoTriangles(), {wood, brass})->SetActive(false);

  // Merging twice must leave just the shelf and one result in the room, not a second result beside
  // the first.
  Merge();
  const Ref<Node> merged = Merge();

  EXPECT_FALSE(shelf->ActiveSelf());
  EXPECT_EQ(room->ChildCount(), 2);
  ASSERT_EQ(merged->ChildCount(), 2);
  const Ref<Node> wooden = merged->Find("Wood");
  const Mesh& mesh = *wooden->Get<Renderer>()->mesh;
  // Used vertices are renumbered in order of first use and unused ones dropped: 7, 3, 9, 9, 3, 7
  // becomes 0, 1, 2, 2, 1, 0, and the second piece goes on from 3.
  EXPECT_THAT(mesh.subMeshes, ElementsAre(ElementsAre(0, 1, 2, 2, 1, 0, 3, 4, 5, 5, 4, 3)));
  EXPECT_THAT(wooden->TransformPoint(mesh.positions[0]), IsNear(Vec3{7, 49, 50}));
  // Vertex 4 is the second piece's old vertex 3, (3, 9, 0), moved by 100 with the piece and by 50
  // with the room.
  EXPECT_THAT(wooden->TransformPoint(mesh.positions[4]), IsNear(Vec3{103, 9, 50}));
  // The pieces carry the indices 4 and 5, and the merged object takes that of the first.
  EXPECT_EQ(wooden->Get<BakeSettings>()->lightmapIndex, 4);
  EXPECT_EQ(merged->Find("Brass")->Get<Renderer>()->mesh->TriangleCount(), 1);
}

TEST_F(MeshMergeTest, PlacesLightmapCoordinatesAndZeroesMissingOnes) {
  const MeshPtr mapped = TwoTriangles();
  mapped->lightmapUvs.assign(10, Vec2{1});
  const Ref<BakeSettings> settings = AddPiece(mapped, {wood})->Add<BakeSettings>();
  settings->lightmapScale = {0.5F, 0.25F};
  settings->lightmapOffset = {0.25F, 0};
  AddPiece(TwoTriangles(), {wood});

  const Mesh& mesh = *Merge()->Child(0)->Get<Renderer>()->mesh;

  // Scale comes before offset: 1 * 0.5 + 0.25 = 0.75 and 1 * 0.25 + 0 = 0.25. The last vertex
  // belongs to the piece without lightmap coordinates and gets zeroes.
  EXPECT_THAT(mesh.lightmapUvs.front(), IsNear(Vec2{0.75F, 0.25F}));
  EXPECT_THAT(mesh.lightmapUvs.back(), IsNear(Vec2{}));
}

TEST_F(MeshMergeTest, MergesAnIncompleteMeshAsFarAsItGoesAndWarns) {
  const MeshPtr poor = TwoTriangles();
  poor->uvs.clear();
  // One sub-mesh is left for two materials, so brass has no triangles and gets no object, while
  // wood keeps its two.
  poor->subMeshes.pop_back();
  AddPiece(poor, {wood, brass});
  const LogCapture log;

  const Ref<Node> merged = Merge();

  ASSERT_EQ(merged->ChildCount(), 1);
  EXPECT_EQ(merged->Child(0)->Get<Renderer>()->mesh->TriangleCount(), 2);
  EXPECT_THAT(log.warnings, ElementsAre(testing::HasSubstr("texture coordinates"), testing::HasSubstr("sub-meshes")));
}

}  // namespace
}  // namespace sorvane
