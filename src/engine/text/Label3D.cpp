/*
 * Scales the text's smallest size and shadow to its size, and is a member of the ActiveSet while
 * enabled.
 */
#include "engine/text/Label3D.h"

#include "engine/scene/ActiveSet.h"

namespace sorvane {

Label3D::Label3D(std::string text, float size) : Text(std::move(text), size) {
  constexpr float smallestShare = 0.3F;
  style.minSize = size * smallestShare;
  shadowOffset *= size / TextStyle{}.size;
}

Rect Label3D::Area() const {
  const Vec2 size = box == Vec2{} ? PreferredSize() : box;
  // Without a box the alignment places the origin: a vertical share of 0 hangs the text below it.
  const Vec2 origin = box == Vec2{} ? Vec2{ShareOf(style.horizontal), 1 - ShareOf(style.vertical)} : Vec2{0.5F};
  return {-size * origin, size * (1.0F - origin)};
}

void Label3D::OnEnable() { ActiveSet<Label3D>::Join(this); }
void Label3D::OnDisable() { ActiveSet<Label3D>::Leave(this); }

}  // namespace sorvane
