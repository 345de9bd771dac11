/*
 * Builds the set around the figure from procedural shapes with their colours painted on the
 * vertices. Each helper returns a shape already standing in its place, and FurnishRoom merges them
 * into a few pieces by shader, shine and shadow. The shared constants tie the parts together: the
 * floor is at floorY, the podium's top is at 0, and whatever belongs to the back wall is set off
 * from wallZ towards the viewer at -z.
 */
#include "content/designer/figure/Room.h"

#include "content/Palette.h"
#include "content/dresses/Trimmings.h"
#include "content/people/Profile.h"
#include "content/shapes/Shapes.h"
#include "engine/render/Renderer.h"

namespace sorvane::Kestrova {
namespace {

constexpr float floorY = -1.1F;
constexpr float wallZ = 15;
constexpr float halfWidth = 66;
constexpr float ceilingY = 50;
constexpr Vec2 archSize{17, 25};

constexpr Color wallColor = Color::Hex(0xF3CBD3);
constexpr Color velvet = Color::Hex(0x8A4479);

Shape Floor() {
  constexpr float tile = 6;
  Shape floor;
  for (int row = -12; row <= 12; ++row) {
    for (int column = -12; column <= 12; ++column) {
      // A negative odd sum leaves a remainder of -1, not 1, so the test is against 0 to keep the
      // chequer regular on both sides of the middle.
      const Color color = (row + column) % 2 == 0 ? Palette::cream : Color::Hex(0xEED7D4);
      floor += Shapes::Patch({{-0.5F, -0.5F}, {0.5F, -0.5F}, {0.5F, 0.5F}, {-0.5F, 0.5F}})
                   .Move(Vec3(column, 0, row))
                   .Paint(color);
    }
  }
  // The move comes last, so that neither the scale nor the turn alters floorY.
  return floor.Scale(tile).Turn({0, 45, 0}).Move({0, floorY, 0});
}

Shape Podium() {
  // The profile climbs from the foot to the centre of the top, which ends at the origin's height.
  // The scalloped rug lies 0.03 above the floor, as two surfaces in one plane would flicker.
  const Outline drum = {{5.9F, floorY}, {6, -0.9F}, {6, -0.3F}, {5.85F, -0.07F}, {5.55F, 0}, {0, 0}};
  return Shapes::Lathe(drum, 64).Paint(Color::Hex(0xFFFBF7)).Darken(floorY, -0.2F, 0.15F) +
         Shapes::Patch(Outlines::Scalloped(8.6F, 0.5F, 28, 6), floorY + 0.03F).Paint(Color::Hex(0xB5E0D2));
}

Shape Moulding(const Outline& outline, float thickness) {
  return Shapes::Tube(Outlines::Upright(outline, wallZ - 0.1F), thickness, 8, {.loop = true, .up = worldForward});
}

Shape Wall() {
  Shape stripes;
  // Each step lays a pair of stripes 1.5 wide. The later shift by 0.75 puts the middle of a
  // stripe, not a seam, at x = 0.
  for (float x = -halfWidth; x < halfWidth; x += 3) {
    stripes +=
        Shapes::Quad({x, floorY, 0}, {x, ceilingY, 0}, {x + 1.5F, ceilingY, 0}, {x + 1.5F, floorY, 0}).Paint(wallColor);
    stripes += Shapes::Quad({x + 1.5F, floorY, 0}, {x + 1.5F, ceilingY, 0}, {x + 3, ceilingY, 0}, {x + 3, floorY, 0})
                   .Paint(Lightened(wallColor, 0.3F));
  }
  // The panelling starts at half the arch's width, 8.5, which leaves the niche open. Just the
  // right side is built here, and Mirror adds the left.
  Shape panelling = Shapes::Block({archSize.x / 2, floorY, wallZ - 0.3F}, {halfWidth, 7, wallZ});
  panelling += Shapes::Block({archSize.x / 2, 6.8F, wallZ - 0.6F}, {halfWidth, 7.5F, wallZ}, 0.2F);
  // Moulding already lies at wallZ - 0.1, so moving it by -0.25 puts its centre slightly in front
  // of the panelling's face at wallZ - 0.3. The eight frames are centred from x = 12.5 to 58.
  panelling +=
      Moulding(Outlines::RoundedRectangle({5, 4.6F}, 0.4F), 0.16F).Move({12.5F, 3.3F, -0.25F}).Repeat(8, {6.5F, 0, 0});
  return stripes.Move({0.75F, 0, wallZ}) + panelling.Paint(Palette::cream).Darken(floorY, 3, 0.14F).Mirror();
}

/// A niche that glows behind the figure, so that any dress stands out from it.
Shape Niche() {
  // The arch is 0.12 in front of the stripes, so it hides them, and the gilt frame and the bulbs
  // stand nearer still.
  const Outline arch = Outlines::Arch(archSize, archSize.x / 2, 24);
  return Shapes::Fill(arch).Gradient(Color::Hex(0xCDE9E6), Color::Hex(0xFFF7EA)).Move({0, floorY, wallZ - 0.12F});
}

Shape Bulbs() {
  Shape bulbs;
  // The centre is where the arch begins to curve, at -1.1 + 25 - 8.5 = 15.4, and the radius of 7.5
  // keeps the bulbs 1 inside its edge.
  for (const Vec2& at :
       Outlines::Arc({0, floorY + archSize.y - archSize.x / 2}, Vec2{archSize.x / 2 - 1}, 0, 180, 10)) {
    bulbs += Shapes::Sphere(0.4F, 16, 12).Move({at, wallZ - 0.5F});
  }
  return bulbs.Paint([](const Vertex& vertex) {
    return Lerp(Color::Hex(0xF9CF7A), Colors::white, vertex.normal.z * vertex.normal.z);
  });
}

/// The right one of a pair, tied back.
Shape Curtain() {
  constexpr float tieHeight = 10.5F;
  const auto pointAt = [](float u, float v) {
    // The outer edge stays at x = 13.2 and the width sets the inner one. At the top the width is
    // 2.6 + 10.6 = 13.2, so the curtain meets its mirror image at x = 0; at the tie it is 2.6.
    // Both branches give 2.6 there, so the cloth has no step, and the choice keeps a negative base
    // out of std::pow.
    const float y = Lerp(floorY, 32.0F, v);
    const float width =
        y > tieHeight ? 2.6F + 10.6F * std::pow(InverseLerp(tieHeight, 32, y), 0.62F) * SmoothStep(tieHeight - 3, 24, y)
                      : 2.6F + 2 * SmoothStep(tieHeight, 2, y);
    // The folds deepen with the width, from about 0.31 at the tie to 0.68 at the top. The 78
    // columns give each of the 6.5 waves twelve.
    return Vec3{13.2F - width * (1 - u), y, wallZ - 2 + (0.22F + 0.035F * width) * Sine(360 * 6.5F * u)};
  };
  return Shapes::Surface(78, 40, pointAt).Paint([](const Vertex& vertex) {
    return Lerp(Lightened(velvet, 0.16F), Shaded(velvet, 0.3F),
                InverseLerp(-0.5F, 0.5F, vertex.position.z - (wallZ - 2)));
  });
}

Shape Gilt() {
  Shape gilt = Moulding(Outlines::Arch(archSize, archSize.x / 2, 24), 0.3F).Move({0, floorY - 0.2F, -0.2F});
  gilt += Shapes::Torus(6.02F, 0.1F, 64, 6).Move({0, -0.55F, 0});
  // The tie is centred on the curtain where it is narrowest, between x = 10.6 and 13.2, and at the
  // curtain's depth. Change it along with the numbers in Curtain.
  gilt +=
      Shapes::Torus(1.45F, 0.2F, 16, 6).Scale({1, 1, 0.55F}).Turn({0, 0, 14}).Move({11.9F, 10.4F, wallZ - 2}).Mirror();
  return gilt.Paint(Color::Hex(0xEBC272));
}

Shape HatBoxes() {
  const auto box = [](float radius, float height, const Color& color) {
    return Shapes::Cylinder(radius, height, 28).Paint(color).Darken(0, height, 0.12F) +
           Shapes::Cylinder(radius + 0.1F, 0.55F, 28, 0.1F).Paint(Palette::cream).Move({0, height - 0.4F, 0});
  };
  // A lid tops out 0.15 above its box's height, so the second box stands at 2.5 + 0.15 = 2.65 and
  // the third at 2.65 + 1.9 + 0.15 = 4.7.
  Shape stack = box(2.1F, 2.5F, Palette::mint) + box(1.6F, 1.9F, Palette::rose).Move({0.2F, 2.65F, 0});
  stack += box(1.15F, 1.4F, Palette::sky).Move({0, 4.7F, 0});
  stack += Trimmings::Bow(Detail::Designer).Paint(Palette::rose).Turn({-20, 180, 0}).Move({0, 6.6F, 0});
  return stack.Move({-9.2F, floorY, 8.5F});
}

Shape Bouquet() {
  const Outline urn = {{1.1F, 0}, {1, 0.3F}, {0.5F, 0.8F}, {1.25F, 2.4F}, {1.35F, 3.4F}, {0.85F, 4.4F}, {1.15F, 5}};
  Shape bouquet = Shapes::Lathe(Outlines::Spline(urn, 4), 24).Paint(Palette::cream);
  bouquet += Shapes::Ellipsoid({1.7F, 1.35F, 1.7F}, 12, 8).Paint(Color::Hex(0x6DB58A)).Move({0, 6, 0});
  constexpr std::array petals = {Palette::rose, Palette::blush, Palette::cream};
  // Seen across the room, roses cut as coarsely as a card's look as close-up ones do, for a fraction of the triangles.
  for (int index = 0; index < 22; ++index) {
    const auto step = static_cast<float>(index);
    // Equal steps in the sine spread the roses evenly over the ball, from almost straight up to
    // about 15 degrees below level, while 137.5 degrees, the golden angle, keeps them from lining
    // up. With 35 roses or more the argument of asin would pass 1 and give no number.
    const Quat facing = FromEuler({Degrees(std::asin(step / 17 - 0.98F)), 137.5F * step, 0});
    bouquet += Trimmings::Rose(Detail::Card)
                   .Tint(petals.at(index % petals.size()))
                   .Scale(0.78F)
                   .Move({0, 0, 1.5F})
                   .Turn(facing)
                   .Move({0, 6, 0});
  }
  return bouquet.Move({9.2F, floorY, 8.5F});
}

void AddPiece(const Ref<Node>& room, const std::string& name, const Shape& shape, std::string_view shader, float shine,
              bool castsShadows) {
  const MaterialPtr material = Material::Make(name, shader);
  // "Trinket" takes its gloss under a different property name from the other shaders used here.
  material->SetFloat(shader == "Trinket" ? "_Shine" : "_Specular", shine);
  room->AddChild(name)->Add<MeshRenderer>(shape.ToMesh(name), material)->castsShadows = castsShadows;
}

}  // namespace

void FurnishRoom(const Ref<Node>& room) {
  // Pieces that share a shader are still kept apart where their shine or shadows differ, as with
  // "Shell" and "Furnishings".
  AddPiece(room, "Shell", Floor() + Wall() + Curtain().Mirror(), "Lit", 0.03F, false);
  AddPiece(room, "Furnishings", Podium() + HatBoxes(), "Lit", 0.1F, true);
  AddPiece(room, "Bouquet", Bouquet(), "Trinket", 0, true);
  AddPiece(room, "Gilt", Gilt(), "Trinket", 0.9F, false);
  AddPiece(room, "Niche", Niche() + Bulbs(), "Glow", 0, false);
}

}  // namespace sorvane::Kestrova
