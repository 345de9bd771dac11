#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace sorvane {

/// A sprite times a colour; without a sprite, a plain rectangle. A sprite with a border is drawn in nine slices.
class Image final : public Graphic {
 public:
  enum class Fill {
    Whole,
    Horizontal,  ///< From the left. A sliced sprite keeps both its ends.
    Vertical,    ///< From the bottom.
    Radial,      ///< Clockwise from the top.
  };

  SpritePtr sprite;
  Fill fill = Fill::Whole;
  float fillAmount = 1;
  bool keepsAspect = false;

  Image() = default;
  explicit Image(SpritePtr sprite, const Color& tint = Colors::white) : sprite(std::move(sprite)) { color = tint; }

  void Build(UiMesh& mesh, const Rect& area) const override;
};

}  // namespace sorvane
