/*
 * Photographs the elements of the catalogue one after another and then quits the engine. OnStart
 * parses the catalogue and starts the routine, which has each element cloned, rendered, removed
 * and written to a file before it waits for the next. The first picture that cannot be written
 * ends the run with an error.
 */
#include "authoring/ThumbGenerator.h"

#include <fmt/format.h>

#include "core/GlobalVariables.h"
#include "core/Parser.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

constexpr float secondsBetweenPictures = 0.1F;

Path PictureFile(const ElementObject& element) {
  return Parser::GetDataPath(false) / "Sprites" / fmt::format("{}_{}.png", element.refToModel->name, element.XML_ID);
}

}  // namespace

void ThumbGenerator::OnStart() {
  Parser::ParseXMLSSorvane();
  StartRoutine(CreateThumbs());
}

Routine ThumbGenerator::CreateThumbs() {
  // Gathered before the first picture, since the progress lines need the total.
  std::vector<ElementPtr> all;
  for (const auto& [category, elements] : GlobalVariables::dicOfListOfHouseElements) {
    all.insert(all.end(), elements.begin(), elements.end());
  }
  for (std::size_t index = 0; index < all.size(); ++index) {
    const std::string file = PictureFile(*all[index]).string();
    if (!CreateThumb(*all[index])) throw FatalError(fmt::format("The picture {} could not be written.", file));
    fmt::print("{}/{} {}\n", index + 1, all.size(), file);
    co_await Seconds{secondsBetweenPictures};
  }
  Engine::RequestQuit();
}

bool ThumbGenerator::CreateThumb(const ElementObject& tmpHouseElement) {
  const Ref<Node> copy = SetHouseElement(tmpHouseElement);
  mainCamera->Render();
  // The camera's target already holds the picture, so the clone can go before the pixels are read.
  // Left standing, it would be in the next picture too.
  copy->DestroyNow();
  return Files::Write(PictureFile(tmpHouseElement), mainCamera->target->Read()->ToPng());
}

Ref<Node> ThumbGenerator::SetHouseElement(const ElementObject& tmpEl) {
  const ElementPtr copy = tmpEl.Copy();
  // The copy gets a cloned model, so the move to the origin leaves the catalogue's own model where
  // it is.
  copy->refToModel = tmpEl.refToModel->Clone(refToModel);
  copy->refToModel->SetLocalPosition({});
  copy->SetMaterial();
  const Ref<Node> visible = copy->refToModel->Find("Model");
  // The camera aims at the first part below "Model", or at the model's root when there is no such
  // part.
  const Ref<Node> firstPart = visible ? visible->Child(0) : Ref<Node>{};
  mainCamera->node->LookAt((firstPart ? firstPart : copy->refToModel)->Position());
  return copy->refToModel;
}

}  // namespace sorvane
