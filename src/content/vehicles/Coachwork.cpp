/*
 * Makes the parts that vehicles share: a hull extruded from a side view, pairs of wheels, and
 * bumpers with lamps.
 */
#include "content/vehicles/Coachwork.h"

namespace sorvane::Coachwork {

using namespace Shapes;

Shape Hull(const Outline& side, float width, float bevel) { return Extrude(side, width, bevel).Turn(Vec3{0, -90, 0}); }

Shape Axle(float z, float radius, float width) {
  Shape wheel = Lathe({{1, -0.6F}, {1, 0}, {0.82F, 0.16F}, {0.55F, 0.14F}}, 12).Paint(Color::Hex(0x54455E));
  wheel += Lathe({{0.56F, 0.12F}, {0, 0.26F}}, 12).Paint(chrome);
  // Turned so that its axis lies along x, then raised by its radius to touch y = 0; the mirror
  // adds the opposite wheel.
  return wheel.Scale(radius).Turn(Vec3{0, 0, -90}).Move({width / 2, radius, z}).Mirror();
}

Shape End(float z, float width, float lampY, const Color& lamps) {
  Shape end = RoundedBox({width, 1.4F, 1.8F}, 0.6F).Move({0, 2.8F, z}).Paint(chrome);
  return end += Ellipsoid({1.25F, 1.25F, 0.9F}, 7, 4).Move({width * 0.31F, lampY, z * 0.98F}).Paint(lamps).Mirror();
}

}  // namespace sorvane::Coachwork
