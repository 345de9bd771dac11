/*
 * Turns the element or paint being edited into a PNG with a clear background and saves it along
 * with its catalogue entry. Two renders are taken within one frame: the first with the materials'
 * own shaders for the colours, the second with the depth shader for the outline. The second
 * picture's alpha, turned round, becomes the alpha of the first. The replaced shaders wait in
 * listOfOldShaders, keyed by material id, so clearing, changing and returning must run in that
 * order. RemakeThumbs drives the same routine over the whole catalogue, one pick at a time.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "authoring/editor/CatalogueTables.h"
#include "authoring/editor/MaterialGenerator.h"
#include "core/CategoryNames.h"
#include "core/Parser.h"
#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

/// The materials whose shapes make up a thumbnail; drop shadows are no part of it.
std::vector<MaterialPtr> CoveringMaterials(const Ref<Node>& root) {
  std::vector<MaterialPtr> materials;
  for (const Ref<Renderer>& renderer : root->GetAllInSubtree<Renderer>()) {
    if (!renderer->node->ActiveSelf() || Contains(renderer->node->name, "Shadow")) continue;
    std::ranges::copy_if(renderer->materials, std::back_inserter(materials), [](const MaterialPtr& m) { return !!m; });
  }
  return materials;
}

}  // namespace

Path MaterialGenerator::ThumbFile(const std::string& name) {
  return Parser::GetDataPath(true) / "Thumbs" / (name + ".png");
}

TexturePtr MaterialGenerator::RenderOnce() const {
  Camera& camera = *mainCamera;
  const float view = camera.fieldOfView;
  const LayerMask layers = camera.layers;
  // The picture takes in only the thumbShare part of the screen's view. ZoomToFit divides by the
  // same share, so the two cancel: a model reaching 0.1 from the centre line gets a half-view of
  // tangent 0.106 / thumbShare on screen and 0.106 here, unless the clamp there steps in.
  camera.fieldOfView = 2 * Degrees(std::atan(std::tan(Radians(view / 2)) * thumbShare));
  camera.layers &= ~backdropLayers;
  camera.target = renderTexture;
  camera.Render();
  TexturePtr picture = renderTexture->Read();
  renderTexture->Clear(Colors::white);
  camera.target = nullptr;
  camera.layers = layers;
  camera.fieldOfView = view;
  return picture;
}

void MaterialGenerator::ChangeToDepthShader(const Ref<Node>& root) {
  const ShaderPtr depth = GlobalVariables::dicOfShaders.At("Depth");
  for (const MaterialPtr& material : CoveringMaterials(root)) {
    // A material shared by two renderers comes up twice. emplace leaves the first entry alone, so
    // the depth shader set on the first visit is not recorded as the old one.
    listOfOldShaders.emplace(material->Id(), material->GetShader());
    material->SetShader(depth);
  }
}

void MaterialGenerator::ReturnOldShader(const Ref<Node>& root) {
  for (const MaterialPtr& material : CoveringMaterials(root)) {
    const auto old = listOfOldShaders.find(material->Id());
    if (old != listOfOldShaders.end()) material->SetShader(old->second);
  }
}

void MaterialGenerator::CreateThumb() {
  const std::span<Color32> pixels = originalTexture->EditPixels();
  const std::span<const Color32> depth = depthTexture->Pixels();
  for (std::size_t index = 0; index < pixels.size(); ++index) {
    // An alpha of 255 in the depth picture becomes 0, fully clear, and 55 becomes 200. The depth
    // picture must hold at least as many pixels as the colour one.
    pixels[index].a = static_cast<std::uint8_t>(255 - depth[index].a);
  }
}

bool MaterialGenerator::SaveToResources(const std::string& nameOfElement) {
  if (!Files::Write(ThumbFile(nameOfElement), originalTexture->ToPng())) return false;
  Resources::Forget("Thumbs/" + nameOfElement);
  return true;
}

Routine MaterialGenerator::CreateThumbForCurrentElement() {
  const std::optional<Numbers> numbers = ReadFields();
  if (!numbers) co_return;
  const Ref<Node> preview = Preview();
  const std::string name = ThumbName();
  canvas->SetActive(false);
  preview->SetActive(true);
  co_await EndOfFrame{};

  // Both renders fall into one frame, so that a mannequin cannot move between them.
  StoreWorkingCopy(*numbers);
  CreateThumbImage();
  // Entries left from an earlier run would win over new ones, since emplace does not overwrite,
  // and would bring back an outdated shader.
  listOfOldShaders.clear();
  ChangeToDepthShader(preview);
  CreateDepthImage();
  // The shaders go back before the next wait, so the routine never pauses with the depth shader
  // still on.
  ReturnOldShader(preview);
  CreateThumb();
  co_await EndOfFrame{};

  if (WriteCatalogue()) {
    RememberSaved();
    if (SaveToResources(name)) {
      Tell(fmt::format("Saved {} with its picture.", name));
    } else {
      Complain(fmt::format("Saved {0}, but Thumbs/{0}.png could not be written.", name));
    }
  }
  if (currentHouseMaterialForEdit) PutPickAway();
  canvas->SetActive(true);
  co_await EndOfFrame{};

  ShowList();
  if (currentElementForEdit) preview->SetActive(false);
}

/// Three-quarter view; what lies flat is seen from higher up, and a shop's front from the street.
void MaterialGenerator::PoseForThumb() {
  constexpr float yaw = -28;
  constexpr float uprightPitch = 20;
  constexpr float flatPitch = 52;
  const std::string category = PickedCategory();
  const bool paint = currentHouseMaterialForEdit != nullptr;
  const bool flat = paint ? !Paints::AreForWalls(category) : currentElementForEdit->floorElement;
  // These two categories are turned half round: a yaw of 152 instead of -28.
  const bool fromStreet = category == CategoryNames::doors || category == CategoryNames::fashionWindows;
  (paint ? Preview() : refToModel)->SetLocalEuler({0, fromStreet ? yaw + 180 : yaw, 0});
  mainCameraHolder->SetLocalEuler({flat ? flatPitch : uprightPitch, 0, 0});
  // Each fit moves the camera, which changes the outline a little.
  Frame(Preview()->Position());
  FitToThumb();
  FitToThumb();
}

void MaterialGenerator::RemakeAllThumbs() {
  if (!RemakingThumbs()) remaking = StartRoutine(RemakeThumbs());
}

Routine MaterialGenerator::RemakeThumbs() {
  // The picks are gathered before the first is run, each holding its own pointer, so saving may
  // alter the catalogue's lists without disturbing the loop.
  std::vector<std::function<void()>> picks;
  for (const auto& [category, elements] : GlobalVariables::dicOfListOfHouseElements) {
    for (const ElementPtr& element : elements) picks.emplace_back([this, element] { SetHouseElement(element); });
  }
  for (const auto* paints : {&GlobalVariables::listOfWallMaterials, &GlobalVariables::listOfFloorMaterials}) {
    for (const HouseMaterialPtr& paint : *paints) picks.emplace_back([this, paint] { SetHouseMaterial(paint); });
  }
  for (const std::function<void()>& pick : picks) {
    pick();
    PoseForThumb();
    co_await CreateThumbForCurrentElement();
    // Ends the whole run, so the closing message appears only after the last pick.
    if (failed) co_return;
  }
  Tell(fmt::format("Made {} pictures.", picks.size()));
}

}  // namespace sorvane
