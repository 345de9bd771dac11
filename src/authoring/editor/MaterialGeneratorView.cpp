/*
 * Moves the editor's camera, by the author's mouse and by fitting it to the model. OnFrame turns
 * pointer movement since the last frame into turning, tilting or panning, and the wheel into a
 * narrower or wider field of view. The fitting methods measure the model's outline through the
 * camera as it stands, so the camera must be placed and aimed before the zoom is worked out.
 */
#include <algorithm>
#include <cmath>

#include "authoring/editor/MaterialGenerator.h"
#include "core/GlobalVariables.h"
#include "core/Input.h"
#include "engine/base/Strings.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace sorvane {
namespace {

constexpr int leftButton = 0;
constexpr int middleButton = 2;
constexpr float narrowestView = 2;
constexpr float widestView = 40;
constexpr float zoomStep = 0.5F;
constexpr float lockPixels = 2;
constexpr float unitsPerPixel = 0.01F;

/// The model's vertices as the camera sees them: sideways and upward, for each unit ahead.
Rect Silhouette(const Ref<Node>& model, const Camera& camera) {
  // Starts inside out, so that the first vertex sets both corners and a model without vertices
  // leaves the outline empty, which the callers test for.
  Rect outline{Vec2{unlimited}, Vec2{-unlimited}};
  for (const Ref<MeshRenderer>& renderer : model->GetAllInSubtree<MeshRenderer>()) {
    if (!renderer->node->Active() || !renderer->mesh || Contains(renderer->node->name, "Shadow")) continue;
    const Mat4 toCamera = camera.node->WorldToLocal() * renderer->node->LocalToWorld();
    for (const Vec3& position : renderer->mesh->positions) {
      const Vec3 seen = TransformPoint(toCamera, position);
      // Dividing by the distance ahead gives tangents: a vertex 5 to the right and 100 ahead lies
      // at 0.05. Vertices are expected in front of the camera.
      outline = {glm::min(outline.min, Vec2{seen} / seen.z), glm::max(outline.max, Vec2{seen} / seen.z)};
    }
  }
  return outline;
}

}  // namespace

void MaterialGenerator::OnFrame() {
  const Vec2 pointer{Input::mousePosition};
  if (GlobalVariables::clickedOnGUI || !Rect{{}, Screen::Size()}.Contains(pointer)) return;

  ZoomByWheel();
  // A press starts from where the pointer is now, so the movement in its first frame is zero and
  // the view does not jump.
  if (Input::GetMouseButtonDown(leftButton) || Input::GetMouseButtonDown(middleButton)) lastMousePosition = pointer;
  const Vec2 moved = pointer - lastMousePosition;
  if (Input::GetMouseButton(leftButton)) {
    Drag(moved);
  } else if (Input::GetMouseButton(middleButton)) {
    // 100 pixels move the holder by 1 unit, against the pointer.
    mainCameraHolder->SetPosition(mainCameraHolder->Position() - Vec3{moved * unitsPerPixel, 0});
  } else {
    // The axis lock of a drag is let go once neither button is held.
    moveHorisontal = moveVertical = false;
  }
  lastMousePosition = pointer;
}

void MaterialGenerator::ZoomByWheel() const {
  const float wheel = Input::GetAxis("Mouse ScrollWheel");
  if (wheel == 0) return;
  const float view = mainCamera->fieldOfView + (wheel < 0 ? zoomStep : -zoomStep);
  mainCamera->fieldOfView = std::clamp(view, narrowestView, widestView);
}

/// The first axis that the pointer clearly moves along keeps the drag.
void MaterialGenerator::Drag(const Vec2& moved) {
  // Sideways is tested first and wins when both pass the limit: a movement of (3, 5) in one frame
  // locks the drag to turning.
  if (!moveVertical && std::abs(moved.x) > lockPixels) moveHorisontal = true;
  if (!moveHorisontal && std::abs(moved.y) > lockPixels) moveVertical = true;

  if (moveVertical) mainCameraHolder->Rotate({-moved.y, 0, 0});
  if (!moveHorisontal) return;
  if (currentElementForEdit) refToModel->Rotate({0, -moved.x, 0});
  if (currentHouseMaterialForEdit) {
    // Both paint previews turn, shown or not, so they keep step with each other.
    refToMaterialModelWall->Rotate({0, -moved.x, 0});
    refToMaterialModelFloor->Rotate({0, -moved.x, 0});
  }
}

void MaterialGenerator::Frame(const Vec3& centre) {
  refreshCameraPosition = false;
  mainCameraHolder->SetPosition(centre);
  mainCamera->node->LookAt(centre);
  ZoomToFit();
}

void MaterialGenerator::ZoomToFit() {
  constexpr float margin = 1.06F;
  const Rect outline = Silhouette(Preview(), *mainCamera);
  if (outline.Empty()) return;
  // The camera looks at the middle of the view, so the farther side decides: an outline from -0.05
  // to 0.1 needs a reach of 0.1.
  const Vec2 reach = glm::max(-outline.min, outline.max);
  const float view = 2 * Degrees(std::atan(std::max(reach.x, reach.y) * margin / thumbShare));
  mainCamera->fieldOfView = std::clamp(view, narrowestView, widestView);
}

void MaterialGenerator::FitToThumb() {
  if (!HasPick()) return;
  const Rect outline = Silhouette(Preview(), *mainCamera);
  if (outline.Empty()) return;
  const float away = distance(mainCamera->node->Position(), mainCameraHolder->Position());
  // Multiplying by the distance turns tangents back into units: at 130 away, a centre of 0.02 to
  // the right shifts the holder by 2.6 units. Frame then aims and zooms anew.
  Frame(mainCameraHolder->Position() + mainCamera->node->TransformDirection({outline.Center() * away, 0}));
}

}  // namespace sorvane
