#pragma once

#include <string>

#include "engine/text/TextStyle.h"
#include "engine/ui/Text.h"

namespace sorvane {

/// A line of text standing in the world on its own, without a canvas, at its node's origin. It reads correctly when
/// seen along the node's +z, and `style.size` is in the node's units.
class Label3D final : public Text {
 public:
  explicit Label3D(std::string text = {}, float size = 1);

  /// The box it is set in and shrunk to, centred on the origin; a zero size leaves it free.
  Vec2 box;

  Rect Area() const override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sorvane
