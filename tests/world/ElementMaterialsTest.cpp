/*
 * Checks how an element's catalogue colours are laid over its model's materials: they are handed
 * out in order to the slots that are not glass, and the shared original must keep its own colour.
 */
#include "core/GlobalVariables.h"
#include "core/Parser.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

using ElementMaterials = EngineTest;

TEST_F(ElementMaterials, CatalogueSlotsColourAModelsOwnMaterialsInOrderAndSpareItsGlass) {
  Parser::GetShaders();
  const MaterialPtr shared = Material::Make("Wood", "Lit");
  const MaterialPtr glass = Material::Make("Glass", "Glass");
  const auto mesh = std::make_shared<Mesh>();
  // Four sub-meshes but three materials: red goes to slot 0, glass keeps slot 1 without using up a
  // colour, green goes to slot 2, and slot 3, which had no material, must come out white.
  mesh->subMeshes.resize(4);

  const Ref<Node> root = Node::Create("Table");
  root->SetLayer(Layers::element);
  const auto renderer = root->AddChild("Model")->Add<MeshRenderer>(mesh, std::vector{shared, glass, shared});
  ElementObject table;
  table.InitializeElement(root, false, true);
  for (const Color& color : {Colors::red, Colors::green}) {
    table.listOfMaterials.push_back(std::make_shared<ElementObjectMaterial>("ElementShader", "", color));
  }

  table.InstantiateMaterials();
  table.SetMaterial();
  ASSERT_EQ(renderer->materials.size(), 4);
  EXPECT_EQ(renderer->materials[0]->GetColor("_Color"), Colors::red);
  EXPECT_EQ(renderer->materials[1], glass);
  EXPECT_EQ(renderer->materials[2]->GetColor("_Color"), Colors::green);
  EXPECT_EQ(renderer->materials[3]->GetColor("_Color"), Colors::white);
  EXPECT_EQ(shared->GetColor("_Color"), Colors::white);
}

}  // namespace
}  // namespace sorvane
