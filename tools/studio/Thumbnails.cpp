/*
 * Has the catalogue editor's own scene remake its thumbnails, and turns a failure there into an
 * exception that carries the editor's status text.
 */
#include <stdexcept>

#include "Studio.h"
#include "authoring/editor/MaterialGenerator.h"
#include "core/SceneNames.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace sorvane {
namespace {

void BakeThumbnails(Studio& studio) {
  Scene::Load(SceneNames::catalogueEditor);
  studio.engine.RunFrame();
  const Ref<MaterialGenerator> editor = Scene::FindFirst<MaterialGenerator>();
  // This only starts the work, which proceeds while the loop below runs frames.
  editor->RemakeAllThumbs();
  while (editor->RemakingThumbs()) studio.engine.RunFrame();
  if (editor->Failed()) throw std::runtime_error(editor->status->text);
}

const StudioJob thumbnails("thumbnails", "pictures every element and paint with the catalogue editor", BakeThumbnails);

}  // namespace
}  // namespace sorvane
