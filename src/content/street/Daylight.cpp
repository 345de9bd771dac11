#include "content/street/Daylight.h"

namespace sorvane {

Ref<Sun> BuildDaylight(const Ref<Node>& parent, const Bounds& shadowBounds) {
  const Ref<Node> node = parent->AddChild("Sun");
  node->SetLocalEuler({55, -8, 0});
  Ref<Sun> sun = node->Add<Sun>();
  sun->color = Color::Hex(0xFFF4DA);
  sun->intensity = 0.5F;
  sun->skyColor = Color::Hex(0xBBC0D4);
  sun->groundColor = Color::Hex(0xDDD2C9);
  sun->fillColor = Color::Hex(0x75716A);
  sun->fillDirection = Normalized(Vec3{1, 0, 0.22F});
  sun->shadowBounds = shadowBounds;
  sun->hazeColor = hazeColor;
  sun->hazeStart = 270;
  sun->hazeEnd = 620;
  return sun;
}

}  // namespace sorvane
