/*
 * Builds the two dressing rooms, a square booth and a round tent, both open towards -z.
 * AddDressingRoom makes the element, leaves the front free of obstacles so that people can walk
 * in, adds the queue, and hangs a curtain in the opening. The curtain is separate from the body
 * mesh because its halves are scaled by clips. Its z is passed in, as the front of each shape lies
 * at a different depth.
 */
#include "content/furniture/Categories.h"
#include "content/furniture/DoorParts.h"
#include "content/furniture/ElementModel.h"
#include "content/furniture/Finishes.h"
#include "content/furniture/Props.h"
#include "content/shapes/Models.h"
#include "simulation/customers/QueueManager.h"

namespace sorvane {
namespace {

using namespace Finishes;
using namespace Ornaments;
using namespace Shapes;

// Half the outer width that the obstacles enclose.
constexpr float half = 4.7F;
constexpr float curtainHalf = 4;
constexpr float curtainTop = 15.4F;

Shape InnerMirror() { return Detail(Props::LookingGlass(Outlines::Arch({4.4F, 10}, 2.2F, 6)).Move({0, 3.4F, 3.9F})); }

Shape Booth() {
  Shape booth =
      Main(Block({4.1F, 0, -4.4F}, {4.6F, 16, 4.5F}).Mirror() + Recessed(Block({-4.2F, 0, 4}, {4.2F, 16, 4.5F})));
  Shape panel = Extrude(Outlines::Arch({6, 8.6F}, 2.6F, 6), 0.3F).Move({0, 6, 0});
  panel += Block({-3, 1.4F, -0.15F}, {3, 5, 0.15F});
  panel.Move({0, 0, 4.6F});
  // The back and the two sides get a panel. Yaw 180 is left out, since that is the open front.
  // Turn works in place, so each pass turns a fresh copy.
  for (const float yaw : {0, 90, 270}) booth += Accent(Shape(panel).Turn(Vec3{0, yaw, 0}));
  booth += Main(Block({3.8F, 0, 3.8F}, {4.9F, 16.6F, 4.9F}).Around(4));
  booth += Metal(Bead(0.7F, {4.35F, 17.6F, 4.35F}).Around(4));
  booth += Main(Frame(Outlines::RoundedRectangle(Vec2{10}, 0), 1.3F, 1).Turn(Vec3{90, 0, 0}).Move({0, 16.5F, 0}));
  Outline pediment = Outlines::Arc({0, 15.2F}, {3.9F, 4.2F}, 0, 180, 8);
  booth += Main(Extrude(pediment, 0.7F).Move({0, 0, -4.75F}));
  booth += Accent(Extrude(Frock(2.8F), 0.3F).Move({0, 17.2F, -5.1F}));
  return booth += Accent(Patch(Outlines::Scalloped(3.5F, 0.4F, 8, 3), 0.1F)) + InnerMirror();
}

Shape Pavilion() {
  Shape tent;
  constexpr int panels = 9;
  // The rim covers 264 degrees, and the missing 96 are centred on -z, where the curtain hangs.
  const Outline rim = Outlines::Arc({}, Vec2{5}, -42, 222, panels * 2);
  for (int panel = 0; panel < panels; ++panel) {
    // Each panel takes three rim points and shares its last with the next one, so the cloth has no
    // gaps. Panel 8 uses points 16 to 18. The shared points are pulled in to 0.94, which makes the
    // folds.
    const Outline fold{rim[panel * 2] * 0.94F, rim[panel * 2 + 1], rim[panel * 2 + 2] * 0.94F};
    Shape cloth = Loft({Outlines::Level(fold), Outlines::Level(fold, 16)}, false);
    // A flipped copy lines the cloth, so that it is also seen from inside.
    cloth += Recessed(Shape(cloth).Flip(), 0.16F);
    tent += panel % 2 == 0 ? Accent(cloth) : Main(cloth);
  }
  tent += Striped(Parasol(5.6F, 4.4F, 12)).Move({0, 16, 0}) + Main(Cylinder(4.9F, 0.15F, 14));
  tent += Metal(Rod({3.95F, 0, -3.6F}, {3.95F, 16, -3.6F}, 0.45F).Mirror() + Rod({0, 20, 0}, {0, 23, 0}, 0.14F, 4));
  tent += Accent(Extrude({{0, 21.4F}, {2.8F, 22.2F}, {0, 23}}, 0.15F));
  return tent += InnerMirror();
}

/// Two halves that hang gathered at the sides, and close behind whoever steps in.
void AddCurtain(const ElementModel& room, float z) {
  // The volume begins at z = 1, well behind the curtain, so it does not close on somebody who is
  // still in the entrance.
  const Ref<Node> doorway = DoorParts::AddDoorway(room.model, {{-1, 1, 1}, {1, 10, 3}});
  const MaterialPtr cloth = Material::Make("Curtain", "ElementShader");
  cloth->SetColor("_Color", Palette::rose);
  const ClipPtr gathered = AnimationClip::Make("Gathered", 1, true);
  gathered->Scale("Cloth", {{0, {0.42F, 1, 1}}});
  const ClipPtr drawn = AnimationClip::Make("Drawn", 1, true);
  drawn->Scale("Cloth", {{0, Vec3{1}}});
  for (const float side : {-1, 1}) {
    Shape drape = Drape({curtainHalf, curtainTop - 1.2F}, 3).Move({curtainHalf / 2, 1.2F, 0}).Scale({-side, 1, 1});
    const Ref<Node> leaf = DoorParts::AddLeaf(doorway, {side * curtainHalf, 0, z}, gathered, drawn);
    // The starting scale repeats the gathered pose, so the curtain looks open before an animator
    // has run. Each half is then 1.68 wide, and since it shrinks towards its hinge, 4.64 of the 8
    // stay clear.
    AddMesh(leaf, "Cloth", drape, cloth)->SetLocalScale({0.42F, 1, 1});
  }
}

void AddDressingRoom(const Ref<Node>& category, std::string name, const Shape& shape, float curtainZ) {
  ElementModel room = ElementModel::Standing(category, std::move(name), shape);
  room.inspector->dressingRoom = true;
  room.AddSpots({{{0, 0, 0}, 0}, {{-5.5F, 0, -9}, 30}, {{-4, 0, -14.3F}, 10}});
  // Only the back and side walls become obstacles. The overload without a box would take the whole
  // body and close off the inside.
  room.AddObstacle({{-half, 0, half - 0.5F}, {half, curtainTop, half}});
  for (const float side : {-half, half - 0.5F}) room.AddObstacle({{side, 0, -half}, {side + 0.5F, curtainTop, half}});
  room.AddProgressBar();
  room.root->Add<QueueManager>();
  AddCurtain(room, curtainZ);
}

}  // namespace

void Categories::AddDressingRooms(const Ref<Node>& category) {
  AddDressingRoom(category, "Booth", Booth(), -4.1F);
  AddDressingRoom(category, "Pavilion", Pavilion(), -3.7F);
}

}  // namespace sorvane
