#include "simulation/ShopTaps.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "core/CategoryNames.h"
#include "core/GlobalVariables.h"
#include "core/Input.h"
#include "core/SC.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "interface/camera/CameraManager.h"
#include "world/editor/EditElementManager.h"
#include "world/elements/ElementObject.h"
#include "world/elements/ElementObjectInspector.h"

namespace sorvane::ShopTaps {
namespace {

/// Which answers, of hits that are one thing or lie at one distance.
constexpr std::array answeringOrder = {GlobalVariables::layerUnlockRoom,  GlobalVariables::layerLockedRoom,
                                       GlobalVariables::layerBox,         GlobalVariables::layerCash,
                                       GlobalVariables::layerHuman,       GlobalVariables::layerHumanBtn,
                                       GlobalVariables::layerElement,     GlobalVariables::layerHolder,
                                       GlobalVariables::layerWallElement, GlobalVariables::layerFloor};

constexpr LayerMask furnitureLayers =
    GlobalVariables::layerElement | GlobalVariables::layerHolder | GlobalVariables::layerWallElement;

/// Layers of the parts that belong to a piece of furniture without being the piece itself.
constexpr LayerMask partLayers = GlobalVariables::layerCash | GlobalVariables::layerBox;

/// Sheets that lie flush are hit at distances that differ by rounding alone.
constexpr float flush = 0.01F;

Ray PointerRay() { return SC::cameraManager->mainCamera->ScreenPointToRay(Pointer()); }

LayerMask MaskOfHit(const RayHit& hit) { return MaskOf(hit.node->Layer()); }

std::size_t Rank(const RayHit& hit) {
  return static_cast<std::size_t>(std::ranges::find(answeringOrder, MaskOfHit(hit)) - answeringOrder.begin());
}

/// The piece of furniture that the hit is a part of, or none.
const Component* Owner(const RayHit& hit) { return hit.node->GetInParents<ElementObjectInspector>().Get(); }

/// A part drawn over whatever stands before it, such as a room's lock, where the pointer is on it: a customer's
/// thought bubble is, but not the rest of her.
bool DrawnOverAllUnderPointer(const Renderer& drawn) {
  const auto overAll = [](const MaterialPtr& material) { return material && !material->GetShader()->testsDepth; };
  if (!drawn.Enabled() || !drawn.node->Active() || std::ranges::none_of(drawn.materials, overAll)) return false;
  const Camera& camera = *SC::cameraManager->mainCamera;
  const Bounds bounds = drawn.WorldBounds();
  Rect seen{Vec2{unlimited}, Vec2{-unlimited}};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 at{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                  corner & 4 ? bounds.max.z : bounds.min.z};
    const Vec3 onScreen = camera.WorldToScreen(at);
    if (onScreen.z <= 0) return false;
    seen.Include(Vec2(onScreen));
  }
  return seen.Contains(Pointer());
}

/// A sign drawn over whatever stands before it, such as a register's coins or a room's lock, is seen in front of all
/// of it.
bool DrawnOnTop(const RayHit& hit) {
  const Ref<Canvas> canvas = hit.node->GetInParents<Canvas>();
  if (canvas && canvas->mode == Canvas::Mode::World && canvas->alwaysOnTop) return true;
  return std::ranges::any_of(hit.node->GetAllInSubtree<Renderer>(),
                             [](const Ref<Renderer>& drawn) { return DrawnOverAllUnderPointer(*drawn); });
}

bool LetsTapsThrough(const RayHit& hit, Asking asking) {
  if (!(MaskOfHit(hit) & furnitureLayers)) return false;
  const ElementPtr element = FurnitureOf(hit);
  if (!element) return true;
  return asking == Asking::toPlay && (!element->finishCreation || element->category == CategoryNames::rugs);
}

}  // namespace

bool Allowed() {
  const CameraManager& camera = *SC::cameraManager;
  return camera.finishStartLerpingRot && !GlobalVariables::clickedOnGUI && !camera.lookFromTop && !camera.rotateing &&
         !camera.zooming && !camera.moveing;
}

Vec2 Pointer() { return Vec2{Input::mousePosition}; }

bool Tapped(const Vec2& pressPosition) {
  return Input::GetMouseButtonUp(0) && distance(Pointer(), pressPosition) < tapPixels;
}

std::optional<RayHit> Hit(LayerMask layers) { return SC::cameraManager->PointAt(layers); }

std::vector<RayHit> AllHits(LayerMask layers) { return Physics::RaycastAll(PointerRay(), layers); }

std::optional<RayHit> TappedThing(LayerMask seeThrough, Asking asking) {
  LayerMask layers = 0;
  for (const LayerMask layer : answeringOrder) layers |= layer;
  std::vector<RayHit> hits = AllHits(layers & ~seeThrough);
  std::erase_if(hits, [&](const RayHit& hit) { return LetsTapsThrough(hit, asking); });
  if (hits.empty()) return std::nullopt;
  for (RayHit& hit : hits) {
    if (DrawnOnTop(hit)) hit.distance = 0;
  }
  std::ranges::stable_sort(hits, {}, &RayHit::distance);

  const RayHit& nearest = hits.front();
  const Component* thing = Owner(nearest);
  const auto sameThing = [&](const RayHit& hit) {
    return hit.distance - nearest.distance < flush || (thing && Owner(hit) == thing);
  };
  // Hits come nearest first, so that of two parts on one layer the nearer answers.
  auto candidates = hits | std::views::filter(sameThing);
  return *std::ranges::min_element(candidates, {}, Rank);
}

ElementPtr FurnitureOf(const RayHit& hit) {
  return MaskOfHit(hit) & (furnitureLayers | partLayers) ? EditElementManager::ReturnClickedElementObj(hit.node)
                                                         : nullptr;
}

}  // namespace sorvane::ShopTaps
