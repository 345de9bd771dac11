#include "interface/camera/FollowCamera.h"

#include "core/SC.h"
#include "interface/camera/CameraManager.h"

namespace sorvane {

void FollowCamera::OnLateFrame() {
  // The authoring scenes have no camera manager.
  if (!SC::cameraManager) return;
  const Node& camera = *SC::cameraManager->mainCamera->node;
  Vec3 target = camera.Position();
  if (SC::cameraManager->lookFromTop) target.x = node->Position().x;
  // By the world's up, a sign would lean at the screen's edges and spin when seen from above.
  node->LookAt(target, camera.Up());
}

}  // namespace sorvane
