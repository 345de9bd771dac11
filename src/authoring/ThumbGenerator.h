#pragma once

#include "engine/scene/Node.h"
#include "world/Records.h"

namespace sorvane {

class Camera;

/// Renders every element of the catalogue, on the camera's own background, into "Sprites" of the persistent data
/// folder. It prints its progress and ends the program when it is done.
class ThumbGenerator final : public Component {
 public:
  Ref<Camera> mainCamera;  ///< Has a render texture as its target.
  Ref<Node> refToModel;

  void OnStart() override;

  Routine CreateThumbs();
  /// False when the picture could not be written.
  bool CreateThumb(const ElementObject& tmpHouseElement);
  /// Puts a copy of the element's model in front of the camera.
  Ref<Node> SetHouseElement(const ElementObject& tmpEl);
};

}  // namespace sorvane
