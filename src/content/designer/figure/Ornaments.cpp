/*
 * Models ribbons and cut stones as shapes lying on z = 0, then turns them into meshes. Ornaments()
 * assembles them from the local helpers, and ToMesh works on a copy, which it turns, sizes and
 * gives two sets of texture coordinates, one for the print and one for the relief chart.
 */
#include "content/designer/figure/Ornaments.h"

#include "content/dresses/Garment.h"
#include "content/dresses/Trimmings.h"
#include "content/people/Profile.h"
#include "content/shapes/Shapes.h"

namespace sorvane::Kestrova {
namespace {

constexpr Detail detail = Detail::Designer;

Shape PleatedDisc(float radius, float height) {
  const auto pointAt = [=](float u, float v) {
    // Fourteen pleats over 112 columns leave eight columns to a wave. The centre stays at height,
    // while the rim ripples between 0.01 and 0.15 below it.
    const float pleat = Sine(360 * 14 * u);
    const float reach = radius * v * (1 + 0.03F * pleat);
    return Vec3{reach * Cosine(360 * u), reach * Sine(360 * u), height + v * (0.07F * pleat - 0.08F)};
  };
  return Shapes::Surface(112, 3, pointAt, true);
}

Shape Rosette() {
  return PleatedDisc(0.85F, 0.24F) + PleatedDisc(0.56F, 0.38F).Turn({0, 0, 12}) + Trimmings::BowTails(detail, 1.7F) +
         Trimmings::Bead(detail).Scale({0.24F, 0.24F, 0.16F}).Move({0, 0, 0.38F}).Paint(laceColor);
}

/// Cuts an outline into a stone with a girdle, a ring of triangular facets and a nearly flat table, in a gilt setting.
Shape Cut(const Outline& girdle, float table) {
  // Alternating heights of 0.4 and 0.32 tilt neighbouring facets differently. All rings come from
  // the same girdle, so their points match one to one, and the last one has scale 0 to close the
  // table in a point.
  Polyline crown;
  for (std::size_t index = 0; index < girdle.size(); ++index) {
    crown.emplace_back(girdle[index] * 0.8F, index % 2 == 0 ? 0.4F : 0.32F);
  }
  const auto ring = [&girdle](float scale, float z) {
    Polyline points;
    for (const Vec2& point : girdle) points.emplace_back(point * scale, z);
    return points;
  };
  Shape stone = Shapes::Loft({ring(1, 0.1F), crown, ring(table, 0.55F), ring(0, 0.62F)}).Flip().Facet();
  return stone + Shapes::Loft({ring(1.13F, -0.05F), ring(1.1F, 0.12F), ring(0.97F, 0.15F)}).Flip().Paint(giltColor);
}

Outline Teardrop() {
  // The arc runs from the left side through the bottom to 380 degrees, 20 past the right, so the
  // added points must go right shoulder, tip, left shoulder to keep the outline from crossing
  // itself.
  Outline drop = Outlines::Arc({0, -0.35F}, Vec2{0.75F}, 160, 380, 8);
  drop.insert(drop.end(), {{0.42F, 0.55F}, {0, 1.2F}, {-0.42F, 0.55F}});
  return drop;
}

}  // namespace

MeshPtr Ornament::ToMesh(float halfWidth) const {
  constexpr float printPerUnit = 0.4F;
  MeshPtr mesh = Shape(shape).Turn({0, 180, 0}).Scale(halfWidth).ToMesh(name);
  // The chart has to read the old uvs before they are overwritten. The print is laid out from the
  // unscaled positions, so a piece 2 wide spans 0.8 of it at any halfWidth. This relies on the
  // mesh keeping the shape's vertex order.
  for (std::size_t index = 0; index < mesh->uvs.size(); ++index) {
    mesh->lightmapUvs.push_back(Relief::Chart(mesh->uvs[index].x, mesh->uvs[index].y));
    mesh->uvs[index] = Vec2(shape.mesh.positions[index]) * printPerUnit;
  }
  return mesh;
}

std::vector<Ornament> Ornaments() {
  return {
      {"Bow", false, Trimmings::Bow(detail) + Trimmings::BowTails(detail, 0.85F)},
      {"LongBow", false,
       Trimmings::Bow(detail) + Trimmings::Bow(detail).Scale({0.75F, -0.75F, 0.6F}).Move({0, -0.2F, 0}) +
           Trimmings::BowTails(detail, 2.1F)},
      {"Rose", false, Trimmings::Rose(detail).Scale(0.85F)},
      {"Rosette", false, Rosette()},
      {"Brilliant", true, Cut(Outlines::Circle(1, 12), 0.5F)},
      {"Teardrop", true, Cut(Teardrop(), 0.45F)},
      {"Heart", true, Cut(Outlines::Heart(2.2F, 16), 0.45F)},
      {"Star", true, Cut(Outlines::Star(1.25F, 0.62F, 5), 0.35F)},
  };
}

Relief RibbonRelief() {
  // The edges of SmoothStep are given high to low, so the gathers are at full depth up to v = 0.1
  // and have died out by 0.9.
  return {[](float u, float v) { return 0.012F * Gathers(u, v, 5) * SmoothStep(0.9F, 0.1F, v); }, {1.5F, 1}};
}

}  // namespace sorvane::Kestrova
