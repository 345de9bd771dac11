/*
 * Models the surroundings of the shop: the parks on unbuilt rooms, the signs that offer a room,
 * and the roof. Plot and Roof only return shapes, already moved to their place on the lot, while
 * AddUnlockSigns creates nodes with colliders, camera components and an animation. The parks, the
 * lock and the signboard are put together from small shape functions around their own origin and
 * moved as a whole at the end.
 */
#include "content/building/Grounds.h"

#include "content/Palette.h"
#include "content/shapes/Models.h"
#include "content/shapes/Ornaments.h"
#include "content/street/Greenery.h"
#include "content/street/StreetFurniture.h"
#include "core/Layers.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "interface/camera/ClearOfInterface.h"
#include "interface/camera/FollowCamera.h"
#include "interface/camera/SteadySize.h"

namespace sorvane::Grounds {
namespace {

using namespace Shapes;

/// Above the placement grid, which must not show on a plot.
constexpr float lawnY = 0.14F;
constexpr Color gravel = Color::Hex(0xF7E6CF);

Shape MownLawn(const Vec2& size) {
  constexpr float stripe = 10;
  Shape lawn;
  // The stripes are centred on the origin: a depth of 90 gives nine, from -40 to 40. The depth
  // should be a multiple of 10, as whole tiles make it, for the last stripe to end at the edge.
  for (int index = 0; index * stripe < size.y; ++index) {
    lawn += Patch(Outlines::RoundedRectangle({size.x, stripe}, 0))
                .Move({0, 0, (index + 0.5F) * stripe - size.y / 2})
                .Paint(Shaded(Greenery::lawn, index % 2 == 0 ? 0 : 0.035F));
  }
  return lawn;
}

Shape PicketFence(float length) {
  constexpr float spacing = 2.5F;
  const Outline picket{{-0.7F, 0}, {0.7F, 0}, {0.7F, 4}, {0, 5}, {-0.7F, 4}};
  // The first picket stands half a spacing in from the end, so the spacing runs on evenly into the
  // next plot's fence. A length of 30 gives 12 pickets, from -13.75 to 13.75.
  Shape fence = Fill(picket).TwoSided().Move({(spacing - length) / 2, 0, 0});
  fence.Repeat(static_cast<int>(length / spacing), {spacing, 0, 0});
  return (fence + Block({-length / 2, 2.3F, -0.25F}, {length / 2, 3.1F, 0.25F})).Paint(Colors::white);
}

Shape Round(float radius, float y, const Color& color) { return Patch(Outlines::Circle(radius, 20), y).Paint(color); }

// The parks are laid out around the plot's middle and must fit x within 15 and z within 45 of it.
// Here the planting also keeps off the path, which covers z from -4 to 4: the bed, for one, spans
// -22 to -6.
Shape CherryWalk() {
  Shape park = Greenery::Tree(19, Greenery::cherry, 3).Move({4, 0, 31});
  park += Greenery::Tree(17, Greenery::lime, 8).Move({6, 0, -30});
  park += Greenery::FlowerBed({7, 16}, 4).Move({7, 0, -14});
  park += Greenery::Bush(3, Colors::white, 5).Move({8, 0, 15});
  return park += Greenery::Bush(2.4F, Palette::rose, 2).Move({-5, 0, -36});
}

Shape FountainCourt() {
  Shape park = Round(15, 0.1F, gravel) + StreetFurniture::Fountain(9);
  park += StreetFurniture::Bench().Move({0, 0, 21});
  park += StreetFurniture::Bench().Turn(Vec3{0, 180, 0}).Move({0, 0, -21});
  park += Greenery::FlowerBed({22, 6}, 11).Move({0, 0, -35});
  // Mirror applies to the cypress alone and gives a pair, at x 12 and -12; the rest is symmetrical
  // already or stands in the middle.
  return park += Greenery::Cypress(17).Move({12, 0, 34}).Mirror();
}

Shape TeaLawn() {
  Shape park = Round(11, 0.1F, gravel).Move({0, 0, -22}) + StreetFurniture::CafeTable(Palette::mint).Move({0, 0, -22});
  park += Greenery::Tree(19, Greenery::leaf, 14).Move({-6, 0, 30});
  park += Greenery::Bush(3.2F, Color::Hex(0xFFD76A), 9).Move({10, 0, 34});
  return park += Greenery::FlowerBed({18, 7}, 6).Move({2, 0, 13});
}

Shape Orchard() {
  Shape park = Greenery::Tree(19, Greenery::cherry, 21).Move({6, 0, -28});
  park += Greenery::Tree(18, Greenery::cherry, 22).Move({-5, 0, 17});
  park += Greenery::Tree(19, Greenery::lime, 23).Move({9, 0, 33});
  return park += Greenery::Bush(3, Palette::rose, 24).Move({-8, 0, -15});
}

Shape Padlock() {
  Shape lock = RoundedBox({5.6F, 4.4F, 1.6F}, 0.8F, 2).Gradient(Shaded(Palette::gold, 0.06F), Color::Hex(0xFFD877));
  Outline shackle = Outlines::Arch({3.2F, 3.2F}, 1.6F);
  lock += Tube(Outlines::Upright(shackle), 0.5F).Move({0, 1.5F, 0}).Paint(Colors::white);
  // The heart is thicker than the body, 1.8 against 1.6, so that it stands out from it.
  return lock += Ornaments::Heart(2.2F, 1.8F).Paint(Palette::plum);
}

Shape LockBadge() {
  Shape badge = Extrude(Outlines::Scalloped(7.4F, 0.7F, 12, 3), 0.8F).Paint(Colors::white);
  badge += Extrude(Outlines::Circle(6, 24), 1.1F).Paint(Palette::rose);
  return badge += Padlock().Move({0, -1.3F, 0.8F});
}

Shape Signboard() {
  Shape sign = Block({4, 0, -0.5F}, {5, 13, 0.5F}).Paint(Colors::white);
  sign += Ornaments::Bead(0.9F, {4.5F, 13.4F, 0}).Paint(Palette::gold);
  // Mirrored now, while the shape holds only one post and its bead. Done later, it would also
  // double the frock and the plus, which belong on one side each.
  sign.Mirror();
  sign += Extrude(Outlines::RoundedRectangle({11.5F, 7}, 1.4F), 1.3F).Move({0, 8.4F, 0}).Paint(Palette::rose);
  // Each layer is thicker than the one it lies on, 1.3, then 1.5, then 1.8, so its face is not
  // level with the face beneath.
  sign += Extrude(Outlines::RoundedRectangle({10.2F, 5.7F}, 0.9F), 1.5F).Move({0, 8.4F, 0}).Paint(Palette::cream);
  sign += Extrude(Ornaments::Frock(4.4F), 1.8F).Move({-2, 8.4F, 0}).Paint(Palette::rose);
  const Shape plus = Box({3.2F, 1, 1.8F}) + Box({1, 3.2F, 1.8F});
  return sign += Shape(plus).Move({2.4F, 8.4F, 0}).Paint(Color::Hex(0x4DB896));
}

// The collider is on the outer node and the mesh on a child called "Sign". The lock's animation
// finds that child by name and moves it alone, so the collider does not bob.
Ref<Node> AddSign(const Ref<Node>& room, std::string name, const Vec3& at, const Shape& shape,
                  MaterialPtr material = SceneryMaterial()) {
  Ref<Node> sign = room->AddChild(std::move(name), at);
  sign->SetLayer(Layers::unlockRoom);
  sign->Add<BoxCollider>(shape.GetBounds());
  AddMesh(sign, "Sign", shape, std::move(material));
  sign->SetActive(false);
  return sign;
}

}  // namespace

Shape Plot(const Rect& area, int variety) {
  constexpr std::array layouts = {CherryWalk, FountainCourt, TeaLawn, Orchard};
  const Vec2 size = area.Size();
  Shape plot = MownLawn(size) + PicketFence(size.x).Move({0, 0, size.y / 2 - 1}).MirrorZ();
  // The path lies 0.05 over the lawn and the round gravel 0.1, so that no two surfaces share a
  // height. It crosses the full width at mid-depth and so meets the path of the next plot.
  plot += Patch(Outlines::RoundedRectangle({size.x, 8}, 0), 0.05F).Paint(gravel);
  constexpr Vec2 smallestPark{30, 90};
  // The layouts have fixed sizes; the fountain's gravel alone is 30 across. A smaller plot keeps
  // just its lawn, fences and path. The variety wraps round, so 4 gives CherryWalk again.
  if (size.x >= smallestPark.x && size.y >= smallestPark.y) plot += layouts[variety % layouts.size()]();
  return plot.Move({area.Center().x, lawnY, area.Center().y});
}

void AddUnlockSigns(const Ref<Node>& room, const Rect& area) {
  constexpr float bobHeight = 0.7F;
  constexpr float lockShare = 0.1F;  ///< Of the screen's height, about what the lock fills in the first view.
  const Shape shape = LockBadge();
  // Kept clear of the interface, it may be slid in front of the scenery's far side, so it is drawn over it.
  const Ref<Node> badge =
      AddSign(room, "UnlockRoom_1", {area.Center().x, 29, area.Center().y}, shape, Material::Make("Lock", "Marker"));
  badge->Add<FollowCamera>();
  const Ref<SteadySize> steady = badge->Add<SteadySize>();  // Before it is kept clear, at the size it is drawn.
  steady->height = shape.GetBounds().Size().y;
  steady->screenShare = lockShare;
  const Ref<ClearOfInterface> clear = badge->Add<ClearOfInterface>();
  // Half the badge's size, with the bob added in height, so that the lock stays clear at the top
  // and bottom of its swing too.
  clear->halfSize = Vec2(shape.GetBounds().Size()) / 2.0F + Vec2{0, bobHeight};
  clear->belowCounters = true;
  const ClipPtr bob = AnimationClip::Make("Bob", 2.4F, true);
  // The first and last keys are equal, so the loop of 2.4 seconds closes without a jump.
  bob->Position(
      "Sign",
      {{0, {0, -bobHeight, 0}}, {1.2F, {0, bobHeight, 0}, Ease::InOut}, {2.4F, {0, -bobHeight, 0}, Ease::InOut}});
  badge->Add<Animator>(StateMachine::Playing(bob));

  // For a plot from z = 5 this stands at 8, behind the front fence at 6. The board begins at 4.9,
  // about where the picket tips end.
  AddSign(room, "UnlockRoom_2", {area.Center().x + 5, 0, area.min.y + 3}, Signboard());
}

Shape Roof(const Rect& area, float eavesHeight) {
  constexpr float rise = 8;
  // The eaves reach 2.5 beyond the area on each side. An area of 220 by 90 gives 225 by 95 here,
  // and 213 by 83 at the top ring, over which the slab of 215 by 85 juts out by 1.
  const Vec2 size = area.Size() + 5.0F;
  const auto ring = [&](float inset, float y) {
    return Outlines::Level(Outlines::RoundedRectangle(size - 2 * inset, 2), y);
  };
  Shape roof = Loft({ring(0, 0), ring(3, 2), ring(6, rise)}).Gradient(Shaded(Palette::rose, 0.1F), Palette::rose);
  roof += Slab(Outlines::RoundedRectangle(size - 10.0F, 2), 1.2F, 0.4F).Move({0, rise, 0}).Paint(Palette::cream);
  // Doubling and adding one keeps the count odd, 45 for a width of 225, so that two alternating
  // colours can begin and end alike.
  roof += Ornaments::Awning({size.x - 4, 2, 2}, static_cast<int>(size.x / 10) * 2 + 1)
              .Painted(Palette::rose, Colors::white)
              .Move({0, 1, 1 - size.y / 2})
              .MirrorZ();
  // One skylight for each full 50 of width, centred as a row: 225 gives four, at -75, -25, 25 and
  // 75.
  const int skylights = static_cast<int>(size.x / 50);
  Shape skylight = Lathe({{12, 0}, {12, 1.2F}, {10.6F, 1.2F}}, 8).Paint(Palette::mint);
  // Starts at the radius and height where the base ends, with the same 8 sides, so the two meet
  // without a gap.
  skylight += Lathe({{10.6F, 1.2F}, {7, 5}, {0, 6.6F}}, 8).Facet().Gradient(Palette::sky, Colors::white);
  skylight += Ornaments::Bead(1.2F, {0, 7.4F, 0}).Paint(Palette::gold);
  roof += skylight.Move({-25.0F * (skylights - 1), rise + 1.2F, 0}).Repeat(skylights, {50, 0, 0});
  // Taken from the area and not from the wider eaves, so the posts stand 1 inside the lot's
  // corners. They hang down by the eaves' height, which puts their feet at 0 however many storeys
  // there are.
  const Vec3 corner{area.Width() / 2 - 1, 0, area.Height() / 2 - 1};
  roof += Rod(corner - worldUp * eavesHeight, corner, 0.9F).Paint(Colors::white).Mirror().MirrorZ();
  return roof.Move({area.Center().x, eavesHeight, area.Center().y});
}

}  // namespace sorvane::Grounds
