#include "interface/camera/SteadySize.h"

#include <cmath>

#include "core/SC.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "interface/camera/CameraManager.h"

namespace sorvane {

void SteadySize::OnLateFrame() {
  // The authoring scenes have no camera manager.
  if (!SC::cameraManager || !SC::cameraManager->mainCamera) return;
  const Camera& camera = *SC::cameraManager->mainCamera;
  const Vec3 centre = node->Position();
  const Vec3 seen = camera.WorldToScreen(centre);
  if (seen.z <= 0) return;
  // Pixels that one unit of the world spans across the screen where the sign stands.
  const float pixelsPerUnit = distance(Vec2(camera.WorldToScreen(centre + camera.node->Up())), Vec2(seen));
  const float parentScale = node->Parent() ? node->Parent()->WorldScale().y : 1;
  const float scale = screenShare * Screen::Size().y / (height * pixelsPerUnit * parentScale);
  if (std::isnormal(scale)) node->SetLocalScale(Vec3{scale});
}

}  // namespace sorvane
