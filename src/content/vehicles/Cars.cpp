/*
 * Models four cars from their side views and makes the textures that paint them. BuildCars turns
 * each design into an inactive node with two meshes: the paintwork, coloured by height through a
 * texture one pixel wide, and the trim, which has fixed colours. CarPaints makes a texture for
 * each colour of each design, so a car is repainted by a change of texture alone.
 */
#include <fmt/format.h>

#include <array>

#include "content/Palette.h"
#include "content/shapes/Models.h"
#include "content/vehicles/Coachwork.h"
#include "content/vehicles/Vehicles.h"

namespace sorvane {
namespace {

using namespace Coachwork;
using namespace Shapes;

/// A paint is a column of colours from the road to the roof, with this many rows for each unit.
constexpr int paintRows = 64;
// Paintwork divides heights by this for its texture coordinates and Paint turns rows back into
// heights with it, so both must use the same value. The 64 rows share the 20 units, 0.3125 to a
// row.
constexpr float paintedHeight = 20;

// Paintwork reads the cabin by position and needs its five points in order: foot and head of the
// front pillar, middle of the roof, head and foot of the rear pillar.
struct CarDesign {
  std::string name;
  float width;
  Outline body;   ///< The side view up to the belt line, from the nose over the top to the tail.
  Outline cabin;  ///< The glass above it, likewise.
  float belt;
  std::array<Color, 3> paints;
};

const std::vector<CarDesign>& Designs() {
  // Built on the first call and then kept. The order counts, as ParkCars places the cars by index.
  static const std::vector<CarDesign> designs{
      {"Bubble",
       13.5F,
       {{-12.5F, 4}, {-11.4F, 7.2F}, {-6, 8.8F}, {8, 8.8F}, {11.5F, 7}, {12.5F, 4}},
       {{-6.6F, 8}, {-3.4F, 13.6F}, {1, 14.4F}, {5.4F, 13.4F}, {9.6F, 8}},
       9,
       {Palette::rose, Palette::gold, Color::Hex(0x7FD0BC)}},
      {"Estate",
       14,
       {{-15.5F, 4}, {-14.8F, 7.6F}, {-8, 8.8F}, {10, 8.8F}, {15, 8.2F}, {15.5F, 4}},
       {{-7.4F, 8}, {-4, 13.8F}, {4, 14.2F}, {12, 13.8F}, {14.4F, 8}},
       9,
       {Color::Hex(0x86B6EE), Color::Hex(0xF59A7C), Color::Hex(0xB5D97E)}},
      {"Coupe",
       14,
       {{-15.5F, 3.6F}, {-14, 6.6F}, {-5, 7.8F}, {9, 7.8F}, {14, 7}, {15, 3.6F}},
       {{-4.6F, 7}, {-0.6F, 11.8F}, {3, 12.3F}, {6.6F, 11.6F}, {11.6F, 7}},
       8,
       {Color::Hex(0xEE5D62), Color::Hex(0xB494E6), Color::Hex(0x8A4A82)}},
      {"Camper",
       15,
       {{-14.5F, 4}, {-14.4F, 9}, {-12, 10.6F}, {12, 10.6F}, {14.3F, 9}, {14.5F, 4}},
       {{-13.4F, 10}, {-11.4F, 16.2F}, {0, 16.8F}, {12, 16.2F}, {13.6F, 10}},
       10,
       {Color::Hex(0x63C6C9), Color::Hex(0xFFAF5E), Color::Hex(0xF7A3BE)}},
  };
  return designs;
}

Outline Smoothed(const Outline& top, float floorY) {
  Outline side = Outlines::Spline(top, 2);
  // Closes the outline along the floor from tail to nose, drawn in by 0.5 at each end. Bubble,
  // with its floor at 2.2, gets (12, 2.2) and (-12, 2.2).
  side.insert(side.end(), {{top.back().x - 0.5F, floorY}, {top.front().x + 0.5F, floorY}});
  return side;
}

Shape Paintwork(const CarDesign& design) {
  Shape paint = Hull(Smoothed(design.body, 2.2F), design.width, 1.2F);
  const Outline& cabin = design.cabin;
  const float half = design.width / 2 - 1.3F;
  // Puts a point of the side view on the side of the car: its x becomes z, and the new x is fixed,
  // at 5.45 for Bubble.
  const auto corner = [&](const Vec2& point) { return Vec3{half, point.y - 0.2F, point.x}; };
  const Vec2 lift{0, 0.9F};
  paint += Hull({cabin[1] - Vec2{0.9F, 0.6F}, cabin[1] + lift * 0.7F, cabin[2] + lift, cabin[3] + lift * 0.7F,
                 cabin[3] + Vec2{0.9F, -0.6F}},
                design.width - 1.4F, 0.5F);
  Shape pillars = Rod(corner(cabin[0]), corner(cabin[1]), 0.55F, 4) + Rod(corner(cabin[4]), corner(cabin[3]), 0.7F, 4);
  pillars += Rod(corner({cabin[2].x, cabin[0].y}), corner(cabin[2]), 0.55F, 4);
  // Only the pillars are mirrored, as the hulls already span the width. The projection comes last,
  // so that body, roof and pillars all take their colour from their height.
  return (paint += pillars.Mirror()).ProjectUv({}, worldUp / paintedHeight);
}

Shape Trim(const CarDesign& design) {
  const float nose = design.body.front().x;
  const float tail = design.body.back().x;
  // The glass ends 1.2 in from each side of the car and the front pillars 0.75 in, so the pillars
  // stand out from it.
  Shape trim = Hull(design.cabin, design.width - 2.4F, 0).Gradient(windowBlue, Lightened(windowBlue, 0.6F));
  trim += Axle(nose * 0.6F, 3, design.width) + Axle(tail * 0.6F, 3, design.width);
  trim += End(nose, design.width - 0.6F, 5.6F, Color::Hex(0xFFF6C8));
  return trim += End(tail, design.width - 0.6F, 5.4F, Color::Hex(0xF0606E));
}

/// The colour up to the belt line, and a cream roof.
TexturePtr Paint(const CarDesign& design, int index) {
  auto paint = std::make_shared<Texture>(1, paintRows);
  paint->name = fmt::format("{}_{}", design.name, index);
  paint->repeats = false;
  for (int row = 0; row < paintRows; ++row) {
    const float y = paintedHeight * row / paintRows;
    // The shade deepens towards the road: none at a height of 6, 0.1 at 4 and 0.2 at 2.
    const Color color = Shaded(design.paints[index], 0.2F * InverseLerp(6, 2, y));
    // With a belt of 9 the change comes above 9.6: row 30, at 9.375, still has the paint and row
    // 31, at 9.6875, is cream.
    paint->SetPixel(0, row, y > design.belt + 0.6F ? Palette::cream : color);
  }
  return paint;
}

}  // namespace

std::vector<Ref<Node>> BuildCars(const Ref<Node>& parent) {
  std::vector<Ref<Node>> cars;
  for (const CarDesign& design : Designs()) {
    const Ref<Node> car = cars.emplace_back(parent->AddChild(design.name));
    // One material for each car, so that a new texture on one leaves the others as they are.
    const MaterialPtr paint = Material::Make("CarPaint", "Lit");
    paint->SetFloat("_Specular", 0.45F);
    paint->SetTexture("_MainTex", Paint(design, 0));
    // Added before the trim, because the paint goes to the first child.
    AddMesh(car, "Paintwork", Paintwork(design), paint);
    AddMesh(car, "Trim", Trim(design), SceneryMaterial());
    car->SetActive(false);
  }
  return cars;
}

std::vector<TexturePtr> CarPaints() {
  std::vector<TexturePtr> paints;
  for (const CarDesign& design : Designs()) {
    for (int index = 0; index < std::ssize(design.paints); ++index) paints.push_back(Paint(design, index));
  }
  return paints;
}

}  // namespace sorvane
