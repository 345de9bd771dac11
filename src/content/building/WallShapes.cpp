/*
 * Generates the geometry of wall cells in a frame where x runs along the wall, y goes up from the
 * floor and z crosses the thickness. Faces and mouldings are separate shapes added together, with
 * slots choosing their materials. Plain cells are built straight from left to right, while a
 * pierced one is built as a right half about x = 0, mirrored and then moved into place.
 */
#include "content/building/WallShapes.h"

#include <algorithm>

#include "content/Palette.h"
#include "content/building/BuildingPlan.h"
#include "content/shapes/Models.h"
#include "engine/platform/Resources.h"

namespace sorvane::WallShapes {
namespace {

using namespace Measures;

// The order must match the list that Materials returns. A shape that sets no slot falls in slot 0,
// which is how the outer face gets its paint.
enum Slot { outsideSlot, insideSlot, trimSlot };

constexpr float lowHeight = 3.4F;
constexpr Color trim = Color::Hex(0xFFFBF5);
constexpr Color coping = Color::Hex(0xEE8FA9);

/// Both faces of a piece of wall. A paint's texture covers one cell.
Shape Faces(const Outline& outline) {
  const Shape face = Shapes::Fill(outline).ProjectUv(worldRight / cell, worldUp / storey, {0.5F, 0});
  return Shape(face).Move({0, 0, innerFace}).Slot(insideSlot) + Shape(face).Flip().Move({0, 0, outerFace});
}

Shape Faces(float left, float right, float top) { return Faces({{left, 0}, {right, 0}, {right, top}, {left, top}}); }

/// A profile of (overhang, height) points, run along both faces of the wall.
Shape Moulding(float left, float right, const Outline& profile, const Color& color) {
  std::vector<Polyline> rows;
  for (const Vec2& point : profile) {
    rows.push_back({{left, point.y, -wallThickness / 2 - point.x}, {right, point.y, -wallThickness / 2 - point.x}});
  }
  // Mirroring works about z = 0, so it has to come before the move to wallMiddle. A profile that
  // ends at an overhang of -wallThickness / 2, as the coping's does, reaches z = 0 and meets its
  // mirrored half on top of the wall.
  return Shapes::Loft(rows, false).MirrorZ().Move({0, 0, wallMiddle}).Paint(color).Slot(trimSlot);
}

Shape Skirting(float left, float right) {
  return Moulding(left, right, {{0.25F, -0.2F}, {0.25F, 1.1F}, {0, 1.4F}}, trim).Darken(0, 1.2F, 0.1F);
}

Shape Coping(float left, float right, float top) {
  constexpr float middle = -wallThickness / 2;
  return Moulding(left, right, {{0.4F, top - 0.5F}, {0.4F, top - 0.1F}, {0.15F, top + 0.2F}, {middle, top + 0.2F}},
                  coping);
}

Shape Crown(float left, float right) {
  return Coping(left, right, storey) +
         Moulding(left, right, {{0, storey - 1.6F}, {0.15F, storey - 1.4F}, {0.3F, storey - 0.5F}}, trim);
}

}  // namespace

std::vector<MaterialPtr> Materials() {
  MaterialPtr outside = Material::Make("OuterWall", "PaintShader");
  outside->SetTexture("_Diffuse", Resources::LoadTexture("Textures/ShopFront"));
  MaterialPtr inside = Material::Make("InnerWall", "PaintShader");
  inside->SetTexture("_Diffuse", Resources::LoadTexture("Textures/WallBlushStripe"));
  return {outside, inside, SceneryMaterial("Crossection")};
}

Shape Full(float left, float right) { return Faces(left, right, storey) + Skirting(left, right) + Crown(left, right); }

Shape Low(float left, float right) {
  return Faces(left, right, lowHeight) + Skirting(left, right) + Coping(left, right, lowHeight);
}

Shape Pierced(float left, float right, const Outline& opening) {
  const float half = (right - left) / 2;
  const auto [lowest, highest] = std::ranges::minmax(opening, {}, &Vec2::y);
  const float centreY = (lowest.y + highest.y) / 2;
  const bool doorway = lowest.y <= 0;

  // The right half, whose edge runs down along the opening.
  Outline edge;
  // Points on the middle line are dropped: the outline adds its own at x = 0, and the sort below
  // divides by x.
  std::ranges::copy_if(opening, std::back_inserter(edge), [](const Vec2& point) { return point.x > 0.01F; });
  // On this side the slope from the opening's centre falls steadily from top to bottom. In a
  // doorway 4 wide and 10 high, (2, 10) gives 2.5 and (2, 0) gives -2.5, so the foot comes last,
  // where the skirting looks for it.
  std::ranges::sort(edge, std::greater{}, [=](const Vec2& point) { return (point.y - centreY) / point.x; });
  Outline outline{{half, 0}, {half, storey}, {0, storey}, {0, highest.y}};
  outline.insert(outline.end(), edge.begin(), edge.end());
  if (!doorway) outline.insert(outline.end(), {{0, lowest.y}, {0, 0}});

  Shape wall = Faces(outline) + Skirting(doorway ? edge.back().x : 0, half);
  wall += Shapes::Quad({half, 0, innerFace}, {half, storey, innerFace}, {half, storey, outerFace}, {half, 0, outerFace})
              .Paint(trim)
              .Slot(trimSlot);
  // The mirrored half carries its texture backwards, so the paint is projected again once both
  // halves stand in their final place. The crown is added afterwards because it already spans left
  // to right.
  wall.Mirror().Move({left + half, 0, 0}).ProjectUv(worldRight / cell, worldUp / storey, {0.5F, 0});
  return wall += Crown(left, right);
}

Shape Pole(bool full) {
  const float top = full ? storey : lowHeight;
  Shape pole = Shapes::Slab(Outlines::RoundedRectangle(Vec2{2.5F}, 0.3F, 1), top).Paint(trim).Darken(0, 8, 0.08F);
  pole += Shapes::Block({-1.6F, top - 0.3F, -1.6F}, {1.6F, top + 0.7F, 1.6F}, 0.3F).Paint(trim);
  if (full) pole += Shapes::Block({-1.5F, -0.2F, -1.5F}, {1.5F, 1.8F, 1.5F}, 0.25F).Paint(trim);
  return pole += Shapes::Sphere(0.95F, 8, 6).Move({0, top + 1.5F, 0}).Paint(Palette::gold);
}

}  // namespace sorvane::WallShapes
