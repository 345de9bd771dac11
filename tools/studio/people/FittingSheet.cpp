/*
 * Shows the dress designer's models on contact sheets. The fitting job dresses the figure in each
 * order given and photographs it through the engine's own frames, then adds the accessories. The
 * cards job takes the meshes of the card models out of a fitting room that is switched off and
 * shoots them one at a time on a catwalk. Both load maps from the resources by garment or model
 * name, so what they show is what was last baked there.
 */
#include "Catwalk.h"
#include "Studio.h"
#include "content/designer/figure/Figure.h"
#include "designer/DesignerScene.h"
#include "designer/interface/carousel/CardModel.h"
#include "engine/platform/Resources.h"
#include "engine/render/Renderer.h"

namespace sorvane {
namespace {

/// Shows an order's parts on the figure, in its prints and a fabric, in place of what she wore.
void Fit(const Ref<Node>& dress, const Outfit& outfit, const std::string& fabric, float gloss) {
  // Everything is hidden first, so a part that this order lacks does not linger from the order
  // before.
  for (const Ref<Renderer>& part : dress->GetAllInSubtree<Renderer>()) part->SetEnabled(false);
  for (const auto& [garment, texture] : outfit.parts) {
    const Ref<Renderer> part = dress->FindDescendant(garment.name)->Get<Renderer>();
    part->SetEnabled(true);
    Material& cloth = *part->FirstMaterial();
    cloth.SetColor("_Color", Colors::white);
    cloth.SetTexture("_MainTex", Resources::LoadTexture("Orders/Dresses/" + texture));
    cloth.SetTexture("_BumpMap", Resources::LoadTexture("Textures/NormalMaps/" + garment.MapName()));
    cloth.SetTexture("_OcclusionMap", Resources::LoadTexture("Textures/AmbientOcclusion/" + garment.MapName()));
    cloth.SetTexture("_DetailNormal", Resources::LoadTexture("Textures/DetailNormalMaps/" + fabric));
    // Repeats the weave eight times over the garment's texture coordinates, which is why its map
    // must tile.
    cloth.SetTextureScale("_DetailNormal", Vec2{8});
    cloth.SetColor("_SpecColor", Colors::white * gloss);
    cloth.SetFloat("_Glossiness", gloss);
  }
}

/// Sets every accessory in a row before the figure.
void ShowAccessories(const Ref<Node>& model) {
  float place = 0;
  for (const Ref<Node>& accessory : model->Find("Decorations")->Children()) {
    accessory->SetParent(model);
    accessory->SetLocalScale(Vec3{3});
    // Four to a row, with further rows below: place 5 is column 1 of row 1, at x -0.035 and y
    // -0.3.
    accessory->SetLocalPosition(
        {-0.11F + 0.075F * std::fmod(place, 4.0F), -0.2F - 0.1F * std::floor(place / 4), -0.28F});
    // The first four accessories take their colour under another property name than the rest, and
    // the colour itself changes from the seventh on. Both rest on the order of the children of
    // Decorations.
    accessory->GetInSubtree<Renderer>()->FirstMaterial()->SetColor(place < 4 ? "_Color" : "_BaseColor",
                                                                   Color::Hex(place < 6 ? 0xF0459A : 0x5FE0E6));
    ++place;
  }
}

const StudioJob fitting("fitting", "FILE FABRIC GLOSS ORDER...: the designer's figure, whole and close",
                        [](Studio& studio) {
                          const Ref<Node> scene = Node::Create("3dScene");
                          const Kestrova::FittingRoom room = Kestrova::BuildFittingRoom(scene);
                          const Ref<Camera> camera = scene->AddChild("Camera")->Add<Camera>();
                          camera->nearPlane = 0.03F;
                          // As the designer's own camera, which leaves the thumbnail's dummy to the thumbnail.
                          camera->layers = allLayers & ~MaskOf(Kestrova::DesignerLayers::thumbnail);
                          std::vector<TexturePtr> pictures;
                          // Places the camera, turns the figure rather than the camera to the
                          // wanted side, and runs a frame for the picture. The offset is tilted by
                          // 6 degrees before use, so `from` gives the distance and height as seen
                          // along that tilt.
                          const auto shoot = [&](const Vec3& from, const char* aim, float yaw, float fieldOfView) {
                            camera->fieldOfView = fieldOfView;
                            camera->node->SetPosition(FromEuler({6, 0, 0}) * from);
                            camera->node->LookAt(scene->FindDescendant(aim)->Position());
                            room.rotationHolder->SetLocalEuler({0, yaw, 0});
                            pictures.push_back(studio.Shoot(504, 896));
                          };
                          // Orders start at the fourth argument, after the file, fabric and gloss.
                          // Each adds three pictures, and the accessories add one at the end, so
                          // two orders make 7 pictures in 2 rows of 4. Without orders just the
                          // accessories are shown, on the figure as it was built.
                          for (std::size_t index = 3; index < studio.arguments.size(); ++index) {
                            Fit(room.rotationHolder->Find("Dress"), Outfit::WithId(std::stoi(studio.arguments[index])),
                                studio.arguments[1], std::stof(studio.arguments[2]));
                            shoot({0, 0, -1}, "LookAtBelt", 180, 65);
                            shoot({0, 0.16F, -0.6F}, "LookAtTop", 165, 60);
                            shoot({0, 0.07F, -0.6F}, "LookAtTop", 50, 65);
                          }
                          ShowAccessories(room.model);
                          shoot({0, -0.27F, -0.65F}, "LookAtBottom", 180, 65);
                          Studio::Save(*ContactSheet(pictures, 4), studio.arguments.at(0));
                        });

const StudioJob cards("cards", "FILE: the models on the designer's cards", [](Studio& studio) {
  const Ref<Node> scene = Node::Create("3dScene");
  // The room is needed only for its card models, so it is switched off and stays out of the
  // catwalk's pictures.
  scene->SetActive(false);
  const Ref<Node> model = Kestrova::BuildFittingRoom(scene).model;
  const Catwalk catwalk;
  std::vector<TexturePtr> pictures;
  for (const char* holder : {"ThumbDress", "ThumbDecorations"}) {
    for (const Ref<Kestrova::CardModel>& thumb : model->Find(holder)->GetAllInSubtree<Kestrova::CardModel>()) {
      const std::string& name = thumb->node->name;
      const MeshPtr mesh = thumb->Mesh();
      // The colour of the mesh's first vertex decides: white means rhinestones, any other colour
      // means cloth.
      const MaterialPtr material = Material::Make(name, mesh->colors.front() == Colors::white ? "Rhinestone" : "Cloth");
      material->SetTexture("_MainTex", Resources::LoadTexture("Textures/AmbientOcclusion/" + name));
      material->SetTexture("_BumpMap", Resources::LoadTexture("Textures/NormalMaps/" + name));
      catwalk.Floor()->AddChild(name)->Add<MeshRenderer>(mesh, material);
      // The view is 1.25 units high around the origin and from the side opposite to the one used
      // for people.
      pictures.push_back(catwalk.Shoot({{}, 1.25F, 180}, 180, 180));
      // Models share the same spot, so each must go before the next is hung there.
      catwalk.Clear();
    }
  }
  Studio::Save(*ContactSheet(pictures, 8), studio.arguments.at(0));
});

}  // namespace
}  // namespace sorvane
