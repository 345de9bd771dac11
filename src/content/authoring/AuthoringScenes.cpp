/*
 * Builds the two scenes in which catalogue pictures are made. Both share a stage with the object
 * pool and daylight, and a camera hung from a holder. The catalogue scene adds the editor with its
 * paint previews, a backdrop, a canvas and the optimisers, and hands the editor references to
 * them. The thumbnail scene has just a generator whose camera draws into a texture.
 */
#include "content/authoring/AuthoringScenes.h"

#include "authoring/ThumbGenerator.h"
#include "authoring/editor/MaterialGenerator.h"
#include "authoring/optimisers/AddMaterialToCanvasElement.h"
#include "authoring/optimisers/MeshOptimizerManager.h"
#include "authoring/optimisers/MeshRendererOptimizerManager.h"
#include "content/Palette.h"
#include "content/authoring/EditorPanels.h"
#include "content/dresses/DressTemplates.h"
#include "content/furniture/ObjectsPool.h"
#include "content/people/People.h"
#include "content/shapes/Models.h"
#include "content/shapes/Shapes.h"
#include "content/street/Daylight.h"
#include "content/street/Street.h"
#include "core/Input.h"
#include "core/Layers.h"
#include "core/SaveManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "interface/lists/ScrollManger.h"
#include "interface/menus/MenuManager.h"
#include "world/HouseManager.h"

namespace sorvane {
namespace {

using namespace Shapes;

constexpr int thumbSize = 224;
constexpr int batchPictureSize = 512;
constexpr float cameraDistance = 130;
constexpr float squareHalf = 50;
constexpr Bounds shadedStage{{-60, -1, -60}, {60, 40, 60}};

Ref<Node> BuildStage() {
  Ref<Node> root = Node::Create("3DScene");
  BuildObjectsPool(root);
  BuildDaylight(root, shadedStage);
  return root;
}

Ref<Node> BuildBackdrop(const Ref<Node>& root) {
  Ref<Node> backdrop = root->AddChild("Backdrop");
  // The lot runs from -50 to 50 both ways, so the square laid on it below is 100 by 100.
  const TownPlan town{{Vec2{-squareHalf}, Vec2{squareHalf}}};
  BuildGround(backdrop, town);
  BuildTown(backdrop, town);
  Shape square = Patch(Outlines::RoundedRectangle(town.lot.Size(), 0), -0.1F).Paint(Palette::blush);
  // Lies 0.06 above the plain square, so the two surfaces do not flicker through each other, and
  // still below height 0.
  square += Patch(Outlines::Scalloped(squareHalf - 4, 2, 24), -0.04F).Paint(Color::Hex(0xEADDE6));
  AddMesh(backdrop, "Square", square, SceneryMaterial())->Get<Renderer>()->castsShadows = false;
  // Comes after all the children are added, so that it reaches them. The editor's backdropLayers
  // names the same layer, which is how RenderOnce leaves the backdrop out of a thumbnail.
  backdrop->SetLayerOfSubtree(Layers::buildings);

  // Merging works normals out from the triangles; with the same normals now, it leaves the picture as it is.
  std::set<MeshPtr> meshes;
  // Renderers may share a mesh; the set has each one worked on once.
  for (const Ref<MeshRenderer>& renderer : backdrop->GetAllInSubtree<MeshRenderer>()) meshes.insert(renderer->mesh);
  for (const MeshPtr& mesh : meshes) mesh->RecalculateNormals();
  return backdrop;
}

Ref<Node> AddPaintPreview(const Ref<Node>& root, std::string name, const Shape& support, Shape painted) {
  // The painted part goes into slot 1 to meet the second material in the list below, the one an
  // author edits; the support keeps the scenery material. The mesh is made first because the name
  // is moved away afterwards.
  MeshPtr mesh = (support + painted.Slot(1)).ToMesh(name);
  Ref<Node> preview = AddMesh(root, std::move(name), std::move(mesh),
                              {SceneryMaterial(), Material::Make("MaterialForGeneration", "PaintPreview")});
  preview->SetLocalEuler({0, -28, 0});
  preview->SetActive(false);
  return preview;
}

/// Two cells of wall.
Ref<Node> AddWallPreview(const Ref<Node>& root) {
  Shape support = Block({-10.6F, 0, -0.6F}, {10.6F, 20, 1}) + Block({-10.9F, 0, -1.1F}, {10.9F, 1.4F, 1.3F}, 0.3F);
  // The cream is laid on before the rose piece is added, so it colours only the first two blocks.
  support.Paint(Palette::cream) += Block({-11.1F, 19, -1.2F}, {11.1F, 20.4F, 1.5F}, 0.45F).Paint(Palette::rose);
  // The painted face stands 0.05 in front of the block's front at -0.6, so the wall does not show
  // through. Its 20 units carry the texture twice across and once up, which makes a cell 10 wide.
  return AddPaintPreview(root, "WallPreview", support,
                         Fill({{-10, 0}, {10, 0}, {10, 20}, {-10, 20}}).MapUv({{}, {2, 1}}).Move({0, 0, -0.65F}));
}

/// Four tiles.
Ref<Node> AddFloorPreview(const Ref<Node>& root) {
  const Shape support = Slab(Outlines::RoundedRectangle(Vec2{21.2F}, 1.6F, 3), 1.8F, 0.3F).Paint(Palette::blush);
  // Again 0.05 clear of the support, whose top is at 1.8. Two repeats over 20 units each way give
  // tiles of 10.
  return AddPaintPreview(root, "FloorPreview", support,
                         Patch(Outlines::RoundedRectangle(Vec2{20}, 1.1F, 3), 1.85F).MapUv({{}, {2, 2}}));
}

Ref<Camera> AddCamera(const Ref<Node>& holder, const Color& background) {
  // The camera sits behind the holder and looks through it, so turning the holder swings the
  // camera round that point at a constant distance. Drag and PoseForThumb rely on this.
  const Ref<Node> node = holder->AddChild("MainCamera", -worldForward * cameraDistance);
  holder->SetLocalEuler({20, 0, 0});
  node->tag = "MainCamera";
  Ref<Camera> camera = node->Add<Camera>();
  camera->nearPlane = 10;
  camera->clearColor = background;
  return camera;
}

/// Dresses the racks and mannequins of the preview.
void AddHouseManager(const Ref<Node>& scripts, const Ref<Node>& root) {
  const DressTemplates templates = BuildDressTemplates(root);
  const Ref<HouseManager> manager = scripts->Add<HouseManager>();
  manager->dressPrefab = templates.dressPrefab;
  manager->dressPrefabBottomPrefab = templates.dressPrefabBottomPrefab;
  manager->dressBackedPrefab = templates.dressBackedPrefab;
  manager->originalSkin = SkinMaterial();
}

void AddOptimizers(const Ref<Node>& scripts, const Ref<Node>& backdrop, const Ref<Node>& canvas) {
  scripts->Add<MeshOptimizerManager>()->rootOfObjForOptimization = backdrop;

  const Ref<MeshRendererOptimizerManager> flags = scripts->Add<MeshRendererOptimizerManager>();
  // Flags not set here keep their default of false, so the backdrop would receive shadows but cast
  // none. Nothing is changed until Optimize is called.
  flags->rootOfObjForOptimization = backdrop;
  flags->reciveShadows = true;
  flags->isStatic = true;

  const Ref<AddMaterialToCanvasElement> images = scripts->Add<AddMaterialToCanvasElement>();
  images->rootOfObjForOptimization = canvas;
  images->material = Material::Make("Interface", "Unlit");
  images->material->SetColor("_Color", Color::Hex(0xF4EFFF));
}

}  // namespace

void BuildCatalogueScene(SceneBuilder& /*builder*/) {
  const Ref<Node> root = BuildStage();
  const Ref<Node> scripts = Node::Create("ScriptsHolder");
  scripts->Add<Input>();
  AddHouseManager(scripts, root);
  const Ref<MaterialGenerator> editor = scripts->Add<MaterialGenerator>();
  scripts->Add<SaveManager>();
  scripts->Add<ScrollManger>();
  scripts->Add<MenuManager>();

  editor->refToModel = AddMarker(root, "ModelHolder", {}, -28);
  editor->refToMaterialModelWall = AddWallPreview(root);
  editor->refToMaterialModelFloor = AddFloorPreview(root);
  editor->mainCameraHolder = Node::Create("CameraHolder");
  // Aims the camera 8 units above the ground until a model is framed.
  editor->mainCameraHolder->SetLocalPosition(worldUp * 8.0F);
  // White and opaque: a thumbnail is clear wherever this shows.
  editor->mainCamera = AddCamera(editor->mainCameraHolder, Colors::white);
  // Equals the widest view that the mouse wheel allows.
  editor->mainCamera->fieldOfView = 40;
  editor->renderTexture = std::make_shared<RenderTexture>(thumbSize, thumbSize);
  editor->backdropLayers = MaskOf(Layers::buildings);

  editor->canvas = Canvas::Create("Canvas", Canvas::Mode::Overlay)->node;
  // The optimisers take the canvas as a root, so it has to exist by now.
  AddOptimizers(scripts, BuildBackdrop(root), editor->canvas);
  // Comes last, when the references the editor holds have been filled in.
  BuildEditorPanels(editor);
}

void BuildThumbnailScene(SceneBuilder& /*builder*/) {
  const Ref<Node> root = BuildStage();
  const Ref<ThumbGenerator> generator = Node::Create("ScriptsHolder")->Add<ThumbGenerator>();
  generator->refToModel = AddMarker(root, "ModelHolder", {}, -28);
  generator->mainCamera = AddCamera(Node::Create("CameraHolder"), Palette::sky);
  generator->mainCamera->fieldOfView = 16;
  // With a target set, the camera draws into this texture and not onto the screen.
  generator->mainCamera->target = std::make_shared<RenderTexture>(batchPictureSize, batchPictureSize);
}

}  // namespace sorvane
