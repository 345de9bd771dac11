#include "content/street/Daylight.h"

namespace sorvane {

Ref<Sun> BuildDaylight(const Ref<Node>& parent, const Bounds& shadowBounds) {
  const Ref<Node> node = parent->AddChild("Sun");
  node->SetLocalEuler({56, -18, 0});
  Ref<Sun> sun = node->Add<Sun>();
  sun->color = Color::Hex(0xFFF0D6);
  sun->intensity = 0.46F;
  sun->skyColor = Color::Hex(0xC6C6DA);
  sun->groundColor = Color::Hex(0xC2AEB0);
  sun->fillColor = Color::Hex(0x736C68);
  sun->fillDirection = Normalized(Vec3{1, -0.15F, 0.35F});
  sun->shadowBounds = shadowBounds;
  sun->hazeColor = hazeColor;
  sun->hazeStart = 230;
  sun->hazeEnd = 600;
  return sun;
}

}  // namespace sorvane
