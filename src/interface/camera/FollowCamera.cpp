#include "interface/camera/FollowCamera.h"

#include "core/SC.h"
#include "interface/camera/CameraManager.h"

namespace sorvane {

void FollowCamera::OnLateFrame() {
  // The authoring scenes have no camera manager.
  if (!SC::cameraManager) return;
  const Node& camera = *SC::cameraManager->mainCamera->node;
  Vec3 target = camera.Position();
  if (SC::cameraManager->lookFromTop) {
    // Seen from above, the world's up points at the camera and cannot keep a sign upright.
    target.x = node->Position().x;
    node->LookAt(target, camera.Up());
  } else {
    node->LookAt(target);
  }
}

}  // namespace sorvane
