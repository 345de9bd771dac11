#pragma once

#include <memory>
#include <string>

#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace sorvane {

struct TextLayout;

/// Shaped text, wrapped and shrunk to fit its rectangle. It lets presses through.
class Text : public Graphic {
 public:
  std::string text;
  TextStyle style;

  Color outlineColor = Colors::clear;
  float outlineWidth = 0;  ///< In the units of `style.size`, up to an eighth of it.

  Color shadowColor = Colors::clear;
  Vec2 shadowOffset{0, -2};

  explicit Text(std::string text = {}, float size = 24, const Color& tint = Colors::black);

  /// The room it takes at full size when it may be this wide.
  Vec2 PreferredSize(float maxWidth = unlimited) const;

  /// As it is set now.
  const TextLayout& Layout() const;

  void Build(UiMesh& mesh, const Rect& area) const override;

 private:
  struct Cached {
    std::string text;
    TextStyle style;
    Vec2 box;
    std::shared_ptr<const TextLayout> layout;
  };

  const TextLayout& LayoutIn(Cached& cached, const Vec2& box) const;

  mutable Cached shown;
  mutable Cached measured;
};

}  // namespace sorvane
