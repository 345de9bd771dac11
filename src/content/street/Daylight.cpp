/*
 * Adds a "Sun" child to the given parent, turns it and fills its component with fixed colours,
 * strengths and haze distances; only the shadow bounds come from the caller.
 */
#include "content/street/Daylight.h"

namespace sorvane {

Ref<Sun> BuildDaylight(const Ref<Node>& parent, const Bounds& shadowBounds) {
  const Ref<Node> node = parent->AddChild("Sun");
  node->SetLocalEuler({55, -8, 0});
  Ref<Sun> sun = node->Add<Sun>();
  sun->color = Color::Hex(0xFFF8D8);
  sun->intensity = 0.44F;
  sun->skyColor = Color::Hex(0xC4C2DA);
  sun->groundColor = Color::Hex(0xD6D0C4);
  sun->fillColor = Color::Hex(0x75716A);
  sun->fillDirection = Normalized(Vec3{1, 0, 0.22F});
  sun->shadowBounds = shadowBounds;
  sun->hazeColor = hazeColor;
  sun->hazeStart = 270;
  sun->hazeEnd = 620;
  return sun;
}

}  // namespace sorvane
