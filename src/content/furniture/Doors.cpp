/*
 * Builds the door templates. A DoorStyle holds what differs between them: the arch, the colour,
 * whether the leaves slide, and the ornament around the frame. AddDoor cuts the opening, adds the
 * fixed frame with its ornament, hangs two leaves through DoorParts, and then blocks the wall on
 * both sides of the passage. Opening, frame and leaves share the same clear width and leaf height,
 * so they have to change together.
 */
#include "content/furniture/Categories.h"
#include "content/furniture/DoorParts.h"
#include "content/furniture/Finishes.h"
#include "content/furniture/WallElementModel.h"
#include "content/shapes/Models.h"
#include "content/street/Greenery.h"

namespace sorvane {
namespace {

using namespace Finishes;
using namespace Ornaments;
using namespace Shapes;

// Half the clear width, which is also the width of one leaf.
constexpr float clearHalf = 3.8F;
constexpr float leafHeight = 13.6F;

/// Where customers come from and go to, along the pavement.
constexpr Vec3 streetPoint{-24, 0, 17};

struct DoorStyle {
  std::string name;
  float rise;  ///< Of the arch over the leaves.
  Color leafColor;
  bool slides;
  Shape ornament;
};

// The hole uses a growth of 0.4 and the frame one of 1, so the frame reaches 0.6 past the edge of
// the hole and covers the cut.
Outline Doorway(float rise, float grow) { return Outlines::Arch({2 * (clearHalf + grow), 16 + grow}, rise + grow, 10); }

/// One leaf, hinged on the y axis and reaching along +x.
Shape LeafFrame(const DoorStyle& style) {
  // Height of the solid foot of the leaf, above which the light begins. For a hinged leaf the
  // light is 13.6 - 4.4 = 9.2 high and centred on 9, so it spans 4.4 to 13.6.
  const float kick = style.slides ? 1 : 4.4F;
  const Outline light = Outlines::RoundedRectangle({clearHalf, leafHeight - kick}, 0);
  Shape leaf = Frame(light, style.slides ? 0.25F : 0.55F, 0.5F).Move({0, (leafHeight + kick) / 2, 0});
  leaf += Block({-clearHalf / 2, 0.1F, -0.25F}, {clearHalf / 2, kick, 0.25F});
  if (!style.slides) leaf += Box({clearHalf, 0.25F, 0.3F}).Move({0, 7.6F, 0}).Repeat(2, {0, 2.8F, 0});
  // Paint colours what has been added so far, so the raised panel and the handle have to come
  // later to keep their own colours.
  leaf.Paint(style.leafColor);
  if (!style.slides) leaf += Box({2.4F, 2.6F, 0.7F}).Move({0, 2.3F, 0}).Paint(Lightened(style.leafColor, 0.4F));
  leaf += Box({0.28F, 2.4F, 1.2F}).Move({1.5F, 7, 0}).Paint(Palette::gold);
  // The parts were built around x = 0. This brings the hinge edge to the axis and the handle to x
  // = 3.4, near the free edge.
  return leaf.Move({clearHalf / 2, 0, 0});
}

void AddLeaves(const WallElementModel& door, const DoorStyle& style) {
  const Ref<Node> doorway = DoorParts::AddDoorway(door.model, {{-3, 1, -1}, {3, 10, 14}});
  for (const float side : {-1, 1}) {
    const ClipPtr shut = AnimationClip::Make("Shut", 1, true);
    // Both clips key rotation as well as position, so a fade has a value at either end for both
    // kinds of door. The path "Leaf" must match the name of the mesh node below.
    shut->Euler("Leaf", {{0, {}}}).Position("Leaf", {{0, {}}});
    const ClipPtr open = AnimationClip::Make("Open", 1, true);
    open->Euler("Leaf", {{0, {0, style.slides ? 0 : side * 100, 0}}});
    // A sliding leaf moves by 3.5 of its 3.8, which leaves a strip of 0.3 in view. The offset is
    // relative to the hinge node, which holds the place of the leaf in the opening.
    open->Position("Leaf", {{0, {style.slides ? side * (clearHalf - 0.3F) : 0, 0, 0}}});

    const Ref<Node> hinge = DoorParts::AddLeaf(doorway, door.Placed(Vec3{-side * clearHalf, 0, 0}), shut, open);
    const Ref<Node> leaf = AddMesh(hinge, "Leaf", LeafFrame(style).Scale({-side, 1, 1}), Materials().back());
    const Shape pane = Fill({{0, 1}, {clearHalf, 1}, {clearHalf, leafHeight}, {0, leafHeight}});
    // The glass is a child of the leaf and so moves with it.
    AddMesh(leaf, "Glass", Pane(Shape(pane).Scale({-side, 1, 1})), GlassMaterial());
  }
}

void AddDoor(const Ref<Node>& category, const DoorStyle& style) {
  WallElementModel door(category, style.name, 1, Doorway(style.rise, 0.4F), WallElementModel::Reach::Floor);
  Shape frame =
      Main(Portal(Doorway(style.rise, 1), 1, 2.2F) + Block({-clearHalf, leafHeight, -0.4F}, {clearHalf, 14.2F, 0.4F}));
  // The arch may not rise higher than the fanlight itself, which is 2.4 high. A rise of 2.6 is
  // therefore cut to 2.4, and one of 0.3 stays.
  Outline fanlight = Outlines::Arch({2 * clearHalf, 16 - leafHeight}, std::min(style.rise, 16 - leafHeight), 8);
  frame += Accent(Extrude(fanlight, 0.3F).Move({0, leafHeight + 0.2F, 0}));
  frame += Metal(Heart(1.6F, 0.7F).Move({0, 15, 0}));
  frame += Main(Block({-4.6F, -0.2F, -1.4F}, {4.6F, 0.1F, 0.9F}));
  frame += Accent(Patch(Outlines::Arc({0, -1.4F}, {4.2F, 5}, 180, 360, 10), 0.2F));
  door.AddFrame(frame + style.ornament, true);
  AddLeaves(door, style);
  // The blocked strips run from 3.8 to 5 on either side and leave the 7.6 between them free for
  // the threshold.
  door.Block(clearHalf, 5);
  door.Block(-5, -clearHalf);
  door.Threshold(-clearHalf, clearHalf);
  door.root->AddChild("StartPos", streetPoint);
}

Shape RoseGarland() {
  Shape garland;
  const Outline way = Outlines::Arc({0, 12.4F}, {4.5F, 4.4F}, -25, 205, 8);
  for (std::size_t at = 0; at < way.size(); ++at) {
    Shape cluster = Greenery::Foliage({1.25F, 1.25F, 1.5F}, Greenery::leaf, 5, 3);
    cluster +=
        Blossom(1, at % 2 == 0 ? Palette::rose : Colors::white).Turn(Vec3{-75, 0, 0}).Move({0, 0.3F, -1.45F}).MirrorZ();
    // The blossoms were mirrored in z before this move, so the garland flowers on both faces of
    // the wall.
    garland += cluster.Move({way[at], 0});
  }
  return Detail(garland);
}

Shape Marquee() {
  Shape marquee = Accent(Slab(Outlines::Arc({0, -1}, {5, 4}, 180, 360, 8), 1.4F, 0.3F).Move({0, 16.4F, 0}));
  // The bulbs follow the edge of the canopy but stop 15 degrees short of its ends. The y of the
  // plan serves as z.
  for (const Vec2& at : Outlines::Arc({0, -1}, {5, 4}, 195, 345, 6)) {
    marquee += Detail(Sphere(0.4F, 4, 3).Move({at.x, 16.9F, at.y}), Color::Hex(0xFFFBD8));
  }
  return marquee += Metal(Extrude(Outlines::Star(1.7F, 0.8F, 5), 0.6F).Move({0, 19.1F, -2.6F}));
}

Shape Pediment() {
  Shape pediment = Main(Extrude({{-5, 16.8F}, {5, 16.8F}, {5, 17.4F}, {0, 19.4F}, {-5, 17.4F}}, 3, 0.2F));
  // The star is 0.3 deeper than the gable, so it stands out by 0.15 on both faces.
  pediment += Metal(Extrude(Outlines::Star(0.9F, 0.45F, 5), 3.3F).Move({0, 17.9F, 0}));
  return pediment += Metal(Lathe({{0.65F, 0}, {0.4F, 1.2F}, {0.36F, 15.6F}, {0.65F, 16.8F}}, 6)
                               .Move({4.35F, 0, -1.3F})
                               .Mirror()
                               .MirrorZ());
}

}  // namespace

void Categories::AddDoors(const Ref<Node>& category) {
  Shape awning = Striped(Awning({9.8F, 2.2F, 4}, 7)).Move({0, 17.4F, -1.1F});
  awning += Main(Block({-4.9F, 16.6F, -1.3F}, {4.9F, 17.7F, 1.3F}, 0.3F));
  AddDoor(category, {"AwningDoor", 0.3F, Color::Hex(0x6FC7B0), false, awning});
  AddDoor(category, {"GardenDoor", 2.6F, Colors::white, false, RoseGarland()});
  AddDoor(category, {"MarqueeDoor", 0.3F, Palette::gold, true, Marquee()});
  AddDoor(category, {"PalaceDoor", 0.3F, Color::Hex(0x8A4A82), false, Pediment()});
}

}  // namespace sorvane
