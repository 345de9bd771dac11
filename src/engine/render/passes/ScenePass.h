#pragma once

#include "engine/render/Camera.h"
#include "engine/render/gl/Surface.h"
#include "engine/render/passes/InterfacePass.h"
#include "engine/render/passes/JoinedParts.h"
#include "engine/render/passes/MeshBatcher.h"
#include "engine/render/passes/ShadowPass.h"

namespace sorvane {

/// Draws what one camera sees: its shadows, the opaque things from near to far, then the see-through ones from far to
/// near, with the canvases and labels among them.
class ScenePass {
 public:
  void Draw(const Camera& camera, const gl::Surface& surface, InterfacePass& interfacePass);

  /// Lets go of what was kept for the scene's figures.
  void ReleaseScene() {
    joinedParts.Clear();
    shadows.ReleaseScene();
  }

 private:
  void SetView(const Camera& camera, bool anythingToShade);
  void DrawOpaque(std::vector<DrawItem>& items);
  void DrawBatch(Batch batch);
  /// Whether a texel of the shadow map is wide enough on the screen, where the batch lies, for its steps to show.
  bool StepsShow(Batch batch) const;

  const Camera* viewer = nullptr;
  float shadowTexel = 0;  ///< World units across a texel of this view's shadow map, or 0 without one.
  MeshBatcher batcher;
  JoinedParts joinedParts;
  ShadowPass shadows;
  gl::Name viewBuffer{gl::Name::Kind::Buffer};
};

}  // namespace sorvane
