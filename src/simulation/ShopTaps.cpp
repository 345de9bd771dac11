#include "simulation/ShopTaps.h"

#include "core/GlobalVariables.h"
#include "core/Input.h"
#include "core/SC.h"
#include "engine/render/Camera.h"
#include "interface/camera/CameraManager.h"

namespace sorvane::ShopTaps {
namespace {

Ray PointerRay() { return SC::cameraManager->mainCamera->ScreenPointToRay(Pointer()); }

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

std::optional<RayHit> HitAboveFloor(LayerMask layers) {
  const std::optional<RayHit> floor = Hit(GlobalVariables::layerFloor);
  return Physics::Raycast(PointerRay(), layers, floor ? floor->distance : unlimited);
}

}  // namespace sorvane::ShopTaps
