/*
 * Puts the entry that the author picks on a preview and keeps a working copy of it for editing. A
 * pick first puts the previous one away, then sets the copy, dresses the preview, frames it if
 * needed and fills the fields. The functions that name or find the pick all go by which of the two
 * working copies is set, so that copy must be in place before they are called. Every pick ends in
 * ShowPick, which also records the state that later edits are compared with.
 */
#include "authoring/editor/MaterialGenerator.h"

#include <fmt/format.h>

#include <numeric>

#include "authoring/editor/CatalogueTables.h"
#include "authoring/editor/SlotEditor.h"
#include "core/Parser.h"
#include "core/SC.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "engine/platform/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "interface/lists/ScrollManger.h"
#include "interface/menus/MenuManager.h"
#include "simulation/racks/RackManager.h"
#include "world/HouseManager.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

using namespace CatalogueTables;

constexpr Color plainText = Color::Hex(0x5B2A55);
constexpr Color alarmText = Color::Hex(0xD0304A);

TexturePtr TextureNamed(const std::string& name) {
  return name.empty() ? nullptr : Resources::LoadTexture("Textures/" + name);
}

/// A bare rail is hard to know in a list, so a rack is shown with the catalogue's dresses on it.
void HangSamples(const ElementObject& rack) {
  const std::vector<ClothesOrderPtr> dresses = GlobalVariables::dicOfClothOredersByCategories.Get("Dresses");
  const Ref<Node> clothes = rack.refToModel->Find("Clothes");
  if (!clothes || dresses.empty()) return;
  for (const Ref<Node>& hanger : clothes->Children()) {
    // Each further rack starts two dresses later, so neighbouring racks look different. Hanger 1
    // of rack 3 gives 1 + 2 * 2 = 5, which is dress 1 when there are four.
    const std::size_t sample = hanger->SiblingIndex() + 2 * static_cast<std::size_t>(rack.XML_ID - 1);
    hanger->SetActive(true);
    RackManager::DressHanger(hanger, *dresses[sample % dresses.size()]);
  }
}

}  // namespace

void MaterialGenerator::OnStart() {
  SC::scrollManger = node->Get<ScrollManger>();
  SC::menuManager = node->Get<MenuManager>();
  SC::materialGenerator = Ref<CatalogueEditor>(this);
  SC::saveManager = node->Get<SaveManager>();
  SC::houseManager = node->Get<HouseManager>();
  Parser::ParseXMLSSorvane();
  // Comes after the parsing and after the menu manager was found, because the list is opened
  // through it.
  SC::menuManager->OpenElementCategoryScroll(true);
  // The guard can be asked when the editor is gone, and then it lets the window close.
  Engine::GuardClose([editor = Ref<MaterialGenerator>(this)] { return !editor || editor->MayClose(); });
}

void MaterialGenerator::OnDestroy() { Engine::GuardClose(nullptr); }

// The model is borrowed from its place in the pool, not cloned, and PutPickAway has to return it
// there. Only the record is copied, so numbers that are typed in do not reach the catalogue before
// a save.
void MaterialGenerator::SetHouseElement(const ElementPtr& tmpEl) {
  const Ref<Node> model = tmpEl->refToModel;
  // Compared before the old names are overwritten. Another entry with the same category and model
  // does not ask for a new framing, so the author's view can stay.
  if (tmpEl->category != oldCategory || model->name != oldModelName) refreshCameraPosition = true;
  oldCategory = tmpEl->category;
  oldModelName = model->name;
  // Must come before the parent is read. If the same model is picked again, it still hangs in the
  // holder, and modelHome would then name the holder instead of the pool.
  PutPickAway();

  originalModel = tmpEl;
  currentElementForEdit = tmpEl->Copy();
  modelHome = model->Parent();
  model->SetActive(true);
  model->SetParent(refToModel, false);
  model->SetLocalPosition({});
  model->SetLocalRotation(noRotation);
  currentElementForEdit->InstantiateMaterials();
  currentElementForEdit->SetMaterial();
  if (const Ref<Node> bar = model->Find("ProgBar")) bar->SetActive(false);
  if (tmpEl->rackForDresses) HangSamples(*tmpEl);

  // A turn of the holder then turns the model about its own middle, which stays in the frame.
  const Ref<Node> visible = model->Find("Model");
  // Measured while the model stands unturned at the holder's origin. A middle of (0.5, 1, -0.25)
  // moves the model to (-0.5, 0, 0.25); its height is left alone.
  const Vec3 middle = refToModel->InverseTransformPoint(FindCenterOfModel(visible ? visible : model));
  model->SetLocalPosition({-middle.x, 0, -middle.z});
  // The centre is worked out again, because the model has just been moved.
  if (refreshCameraPosition) Frame(FindCenterOfModel(visible ? visible : model));
  slotEditor->Show(currentElementForEdit->GetMaterialsForModel(), SlotEditor::Bare::Allowed);
  ShowPick({tmpEl->price, tmpEl->exp, tmpEl->unlockAfterLvl, tmpEl->numOfSecForCreation});
}

void MaterialGenerator::SetHouseMaterial(const HouseMaterialPtr& tmpMat) {
  if (tmpMat->category != oldCategory) refreshCameraPosition = true;
  oldCategory = tmpMat->category;
  PutPickAway();

  // Set before Preview is called, which chooses between the wall and the floor by this copy's
  // category.
  currentHouseMaterialForEdit = std::make_shared<HouseMaterial>(*tmpMat);
  Preview()->SetActive(true);
  // The paint's values go only to the preview's materials meant for it; the other materials of the
  // wall or floor keep theirs.
  for (const MaterialPtr& material : PaintPreviewMaterials()) {
    material->SetTexture("_AO", TextureNamed(tmpMat->nameOfAOTex));
    material->SetTextureScale("_AO", {tmpMat->aoTileX, tmpMat->aoTileY});
    material->SetFloat("_Specular", tmpMat->specular);
    material->SetColor("_Color", tmpMat->mainColor);
    material->SetTexture("_MainTex", TextureNamed(tmpMat->nameOfMainTex));
    material->SetTextureScale("_MainTex", {tmpMat->mainTileX, tmpMat->mainTileY});
  }
  // The framing waits until the preview is active and painted, and uses the renderer's bounds, as
  // a paint has no model of its own.
  if (refreshCameraPosition) Frame(Preview()->Get<Renderer>()->WorldBounds().Center());
  slotEditor->Show(PaintPreviewMaterials(), SlotEditor::Bare::Refused);
  ShowPick({tmpMat->price, tmpMat->exp, tmpMat->unlockAfterLvl, tmpMat->numOfSecForCreation});
}

std::vector<Vec3> MaterialGenerator::FindPositionsOfModel(const Ref<Node>& root) {
  using namespace GlobalVariables;
  std::vector<Vec3> centres;
  for (const Ref<MeshRenderer>& renderer : root->GetAllInSubtree<MeshRenderer>()) {
    // Parts on other layers do not count, nor do renderers without a mesh, so they cannot pull the
    // centre aside.
    const bool ofElement = (MaskOf(renderer->node->Layer()) & (layerElement | layerWallElement | layerHolder)) != 0;
    if (ofElement && renderer->mesh) centres.push_back(renderer->WorldBounds().Center());
  }
  return centres;
}

// Every part weighs the same, whatever its size: centres at heights 0, 0 and 3 give 1. The root's
// position stands in when there are no parts, as the mean would divide by zero.
Vec3 MaterialGenerator::FindCenterOfModel(const Ref<Node>& root) {
  const std::vector<Vec3> centres = FindPositionsOfModel(root);
  if (centres.empty()) return root->Position();
  return std::accumulate(centres.begin(), centres.end(), Vec3{}) / static_cast<float>(centres.size());
}

// Needs a pick. With neither copy set, this would go through a null pointer, so callers ask
// HasPick first.
std::string MaterialGenerator::PickedCategory() const {
  return currentElementForEdit ? currentElementForEdit->category : currentHouseMaterialForEdit->category;
}

int MaterialGenerator::PickedId() const {
  return currentElementForEdit ? currentElementForEdit->XML_ID : currentHouseMaterialForEdit->XML_ID;
}

// Serves as the title and as the name of the picture, so it must stay the same for the same entry.
// Wall paint 4 is "Wall_4", and a paint for anything but walls begins with "FloorCell".
std::string MaterialGenerator::ThumbName() const {
  if (currentElementForEdit) return fmt::format("{}_{}", currentElementForEdit->refToModel->name, PickedId());
  return fmt::format("{}_{}", Paints::AreForWalls(PickedCategory()) ? "Wall" : "FloorCell", PickedId());
}

Ref<Node> MaterialGenerator::Preview() const {
  if (currentElementForEdit) return currentElementForEdit->refToModel;
  return Paints::AreForWalls(PickedCategory()) ? refToMaterialModelWall : refToMaterialModelFloor;
}

std::vector<MaterialPtr> MaterialGenerator::PaintPreviewMaterials() const {
  // A copy of the renderer's list, so dropping the others here takes nothing off the preview
  // itself.
  std::vector<MaterialPtr> materials = Preview()->Get<Renderer>()->materials;
  std::erase_if(materials, [](const MaterialPtr& material) { return material->name != "MaterialForGeneration"; });
  return materials;
}

// The working copies are cleared last, because Preview finds the node through them. An element's
// model goes back to the pool, while the wall or floor of a paint is only hidden. The status line
// is left alone, so a message about a deletion outlives the pick.
void MaterialGenerator::PutPickAway() {
  if (!HasPick()) return;
  Preview()->SetActive(false);
  if (currentElementForEdit) {
    Preview()->SetParent(modelHome, false);
    Preview()->SetLocalPosition({});
  }
  currentElementForEdit = nullptr;
  currentHouseMaterialForEdit = nullptr;
  slotEditor->Show({}, SlotEditor::Bare::Allowed);
  ShowTitle();
}

void MaterialGenerator::ShowPick(const Numbers& numbers) {
  moveLeftBtn->SetActive(true);
  moveRightBtn->SetActive(true);
  price->SetValue(std::to_string(numbers.price));
  exp->SetValue(std::to_string(numbers.exp));
  unlockAfterLvl->SetValue(std::to_string(numbers.unlockAfterLvl));
  secForCreation->SetValue(std::to_string(numbers.secForCreation));
  Tell("Drag to turn it, and use the wheel to zoom.");
  // Called for its side effect: it clears the marks left on the fields by the previous pick. It
  // follows the hint so that a complaint about the entry's own numbers would replace it.
  ReadFields();
  ShowTitle();
  // Last, so that the values just shown become the state without edits.
  RememberSaved();
}

void MaterialGenerator::ShowTitle() const { title->text = HasPick() ? ThumbName() : "Pick an entry"; }

void MaterialGenerator::ShowList() {
  SC::scrollManger->RefreshElementScroll();
  SC::menuManager->OpenElementScroll(true);
}

// Together with Complain, the only place here that sets the failed flag, so the flag and the
// colour of the status line agree.
void MaterialGenerator::Tell(std::string message) {
  status->text = std::move(message);
  status->color = plainText;
  failed = false;
}

void MaterialGenerator::Complain(std::string message) {
  status->text = std::move(message);
  status->color = alarmText;
  failed = true;
}

}  // namespace sorvane
