/*
 * Lays out the flat parts of the town around the shop's block: four roads, their markings and
 * covers, and nine blocks with kerbs and paving. Pieces are built about the origin, where they can
 * be mirrored, and only then moved into place. Small steps in height decide which of the
 * overlapping sheets shows. BuildGround gathers everything into two meshes, because the paving
 * needs a textured material of its own.
 */
#include "content/shapes/Models.h"
#include "content/shapes/Ornaments.h"
#include "content/street/Greenery.h"
#include "content/street/Street.h"
#include "content/vehicles/Vehicles.h"
#include "engine/platform/Resources.h"
#include "engine/render/Renderer.h"

namespace sorvane {
namespace {

using namespace Shapes;

constexpr float roadY = -kerbHeight;
constexpr float pavementY = -0.02F;
constexpr float cornerRadius = 12;
constexpr float kerbWidth = 1.6F;
constexpr Color asphalt = Color::Hex(0xB3AFC6);
constexpr Color roadPaint = Color::Hex(0xFFF9EE);

// The inset is taken off all four sides, but the radius is used as given, so callers reduce it
// themselves.
Outline Edge(const Rect& area, float inset, float radius) {
  Outline edge = Outlines::RoundedRectangle(area.Size() - 2 * inset, radius, 4);
  for (Vec2& point : edge) point += area.Center();
  return edge;
}

Shape Sheet(const Rect& area, float y, const Color& color) { return Patch(Edge(area, 0, 0), y).Paint(color); }

Shape Kerb(const Rect& block) {
  // Reducing the radius by the inset keeps the corner arcs concentric: at the inner edge, 12 - 1.6
  // = 10.4.
  const auto ring = [&](float inset, float y) { return Outlines::Level(Edge(block, inset, cornerRadius - inset), y); };
  return Loft({ring(0, roadY), ring(0.3F, 0.05F), ring(kerbWidth, 0.05F)}).Paint(Color::Hex(0xFFFAF2));
}

Shape Pavement(const Rect& block, float width) {
  constexpr float textureSize = 20;
  // Loft pairs points by index, so both outlines use the same corner steps; the inner radius of
  // 0.01 looks square. Texture coordinates come from world axes, one unit for each 20 of distance,
  // so the pattern runs on from block to block.
  return Loft({Outlines::Level(Edge(block, kerbWidth, cornerRadius - kerbWidth), pavementY),
               Outlines::Level(Edge(block, width, 0.01F), pavementY)})
      .ProjectUv(worldRight / textureSize, worldForward / textureSize, Vec2{0.25F});
}

/// A road along x that crosses two others, whose middles lie `junction` to each side of its own.
Shape Markings(float junction) {
  constexpr float dash = 9;
  constexpr float paintedReach = 330;
  constexpr float clear = TownPlan::roadWidth / 2 + 30;
  Shape marks;
  // The first dash runs from 4.5 to 13.5. Once mirrored, that leaves a gap of 9 in the middle,
  // like the gaps between the others.
  for (float x = dash / 2; x < paintedReach; x += 2 * dash) {
    if (std::abs(x + dash / 2 - junction) > clear) marks += Sheet({{x, -0.5F}, {x + dash, 0.5F}}, 0, roadPaint);
  }
  // Six bars, 5.8 apart, reach from -16 to 16 across the road.
  Shape crossing = Sheet({{-6, -16}, {6, -13}}, 0, roadPaint).Repeat(6, {0, 0, 5.8F});
  // The first Mirror puts a crossing on both sides of the junction, so it must come before the
  // move to `junction`. The last one serves the opposite junction.
  marks += crossing.Move({TownPlan::roadWidth / 2 + 14, 0, 0}).Mirror().Move({junction, 0, 0});
  return marks.Mirror().Move({0, roadY + 0.1F, 0});
}

Shape Roads(const TownPlan& plan) {
  const Vec2 centre = plan.lot.Center();
  const Vec2 toRoad = plan.ShopBlock().Size() / 2.0F + TownPlan::roadWidth / 2;
  // Wide enough to run on under the rounded corners of the blocks.
  const Vec2 strip{TownPlan::reach, TownPlan::roadWidth / 2 + cornerRadius / 2.5F};
  Shape roads = (Sheet({-strip, strip}, roadY, asphalt) + Markings(toRoad.x)).Move({0, 0, toRoad.y}).MirrorZ();
  // These roads lie 0.1 lower, so that the two sheets of asphalt do not fight for the same depth
  // where they cross.
  roads += (Sheet({-strip, strip}, roadY - 0.1F, asphalt) + Markings(toRoad.y))
               .Turn(Vec3{0, 90, 0})
               .Move({toRoad.x, 0, 0})
               .Mirror();
  return roads.Move({centre.x, 0, centre.y});
}

Shape Manhole() {
  Shape cover = Patch(Outlines::Circle(3.4F, 14)).Paint(Shaded(asphalt, 0.13F));
  cover += Patch(Outlines::Circle(2.8F, 14), 0.03F).Paint(Lightened(asphalt, 0.14F));
  return cover += Patch(Outlines::Scalloped(2, 0.8F, 6, 3), 0.06F).Paint(Shaded(asphalt, 0.13F));
}

/// Covers at the junctions, and the bay in which the trucks unload.
Shape RoadDetails(const TownPlan& plan) {
  const Rect block = plan.ShopBlock();
  const Vec2 toJunction = block.Size() / 2.0F + TownPlan::roadWidth / 2;
  Shape details = Manhole().Move({toJunction.x - 4, 0, toJunction.y - 3}).Mirror().MirrorZ();
  details.Move({block.Center().x, 0, block.Center().y});
  // This cover is placed in world coordinates, so it joins after the mirrored four have been
  // moved.
  details += Manhole().Move({plan.lot.min.x + 60, 0, block.min.y - 9});

  constexpr Color bayPaint = Color::Hex(0xFBE0A0);
  const Outline bay = Outlines::RoundedRectangle({14.5F, 38}, 2.5F);
  // A quarter of the road's width from the block is the middle of the nearer half of the road.
  const float x = block.min.x - TownPlan::roadWidth / 4;
  // The bays are 38 long and 42 apart, which leaves 4 between them.
  for (const float z : {plan.lot.max.y - 20, plan.lot.max.y - 62}) {
    details += Patch(Ornaments::Frock(9)).Move({x, 0, z}).Paint(bayPaint);
    details += Loft({Outlines::Level(bay), Outlines::Level(Outlines::Inset(bay, 0.6F))})
                   .Move({x + 0.6F, 0, z})
                   .Paint(bayPaint);
  }
  // At 0.14 above the road, the details lie over the markings, which are at 0.1.
  return details.Move({0, roadY + 0.14F, 0});
}

}  // namespace

void BuildGround(const Ref<Node>& street, const TownPlan& plan) {
  Shape ground = Roads(plan) + RoadDetails(plan);
  Shape pavements;
  for (int row = -1; row <= 1; ++row) {
    for (int column = -1; column <= 1; ++column) {
      const Rect block = plan.Block(column, row);
      const bool shop = row == 0 && column == 0;
      ground += Kerb(block);
      pavements += Pavement(block, shop ? TownPlan::shopPavement : TownPlan::pavement);
      // The lawn starts at the inset where the paving ends. The shop's block gets none, and its
      // middle stays open here.
      if (!shop) ground += Patch(Edge(block, TownPlan::pavement, 0), pavementY).Paint(Greenery::lawn);
    }
  }
  const MaterialPtr paving = Material::Make("Paving", "Lit");
  paving->SetTexture("_MainTex", Resources::LoadTexture("Textures/Paving"));
  paving->SetFloat("_Specular", 0);
  AddMesh(street, "Ground", ground, SceneryMaterial())->Get<Renderer>()->castsShadows = false;
  AddMesh(street, "Pavements", pavements, paving)->Get<Renderer>()->castsShadows = false;
}

}  // namespace sorvane
