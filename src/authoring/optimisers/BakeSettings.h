#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sorvane {

/// What the optimisers record about a node's lighting and motion. The renderer lights everything as it draws, without
/// lightmaps, probes or motion vectors, so none of this changes the picture.
class BakeSettings final : public Component {
 public:
  static constexpr int noLightmap = -1;

  bool isStatic = false;
  int lightmapIndex = noLightmap;
  Vec2 lightmapScale{1};
  Vec2 lightmapOffset;
  bool lightProbes = true;
  bool reflectionProbes = true;
  bool motionVectors = true;
};

}  // namespace sorvane
