#pragma once

#include <vector>

#include "content/people/SkinnedShape.h"
#include "engine/render/Renderer.h"

namespace sorvane::Kestrova {

/// What the figure wears while she has no dress on.
class Slip final : public Component {
 public:
  std::vector<Ref<Renderer>> tops;

  static SkinnedShape Shape();

  void OnLateFrame() override;
};

}  // namespace sorvane::Kestrova
