/*
 * Builds the delivery truck and the wrapped boxes it carries. BuildTruck joins the fixed bodywork
 * into one mesh, hangs three doors on it as nodes of their own, loads it and adds the markers for
 * the driver. A state machine moves the doors with clips that find them by path, so the node names
 * in BuildTruck and AddDoors must match those in DoorMachine. The body hangs kerbHeight below the
 * truck's node, so y = 0 is the pavement for the truck and the road for the body.
 */
#include <array>

#include "content/Palette.h"
#include "content/shapes/Models.h"
#include "content/shapes/Ornaments.h"
#include "content/vehicles/Coachwork.h"
#include "content/vehicles/Vehicles.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavObstacle.h"

namespace sorvane {
namespace {

using namespace Coachwork;
using namespace Shapes;

// Bodywork, doors and load all build on these. They are in the body's space, where the truck is 16
// wide and the load space runs from z = -18 to about 4.
constexpr float half = 8;
constexpr float tail = -18;
constexpr float loadFloor = 6;
constexpr float loadTop = 21;
constexpr Color cabColor = Color::Hex(0x7FD0BC);

/// The size at which people carry a box.
constexpr float carriedScale = 0.32F;

/// Its texture's left half is the paper and its right half the ribbon.
Shape BoxShape() {
  // The box reaches from y = -4 to 4, and AddLoad counts on that to stand boxes on the floor and
  // on each other.
  Shape paper = Block({-4.7F, -4, -3.7F}, {4.7F, 2, 3.7F}).Tint(Shaded(Colors::white, 0.08F));
  paper += Block({-5, 1.6F, -4}, {5, 4, 4}, 0.4F);
  // Each band is 0.15 larger than the box, so it stands out by 0.075 on either side instead of
  // sharing its faces.
  Shape ribbon = Box({1.8F, 8.15F, 8.15F}) + Box({10.15F, 8.15F, 1.8F});
  ribbon += Ornaments::Bow(6).Move({0, 4.8F, 0});
  // With both axes zero, each part samples a single point: 0.25 and 0.75 are the middles of the
  // two pixels that BoxMaterials sets.
  return paper.ProjectUv({}, {}, {0.25F, 0.5F}) + ribbon.ProjectUv({}, {}, {0.75F, 0.5F});
}

Shape Emblem() {
  Shape emblem = Fill(Outlines::Scalloped(5.2F, 0.5F, 12, 3)).Paint(Palette::rose);
  // Kept 0.06 off the disc, since two faces in one plane would flicker.
  emblem += Fill(Ornaments::Frock(6.4F)).Move({0, 0, -0.06F}).Paint(Colors::white);
  return emblem += Fill(Outlines::Star(1.6F, 0.5F, 4)).Move({7.2F, 1.8F, 0}).Mirror().Paint(Palette::gold);
}

Shape LoadSpace() {
  // Side walls, front wall, roof and floor only: the end at the tail stays open for the two back
  // doors.
  Shape load = Block({half - 0.8F, loadFloor, tail}, {half + 0.3F, loadTop, 4}).Mirror().Paint(Palette::cream);
  load += Block({-half, loadFloor, 3}, {half, loadTop, 4.05F}).Paint(Palette::cream);
  load += Block({-half - 0.7F, loadTop - 0.8F, tail - 0.5F}, {half + 0.7F, loadTop + 1.6F, 4.8F}, 1.1F, 2)
              .Paint(Palette::rose);
  // The top of this floor lies at loadFloor + 0.6, which is where the back doors begin and the
  // load stands.
  load += Block({-half - 0.5F, 3.2F, tail - 0.2F}, {half + 0.5F, loadFloor + 0.6F, 4.2F}, 0.5F).Paint(cabColor);
  Shape roof = Patch(Outlines::RoundedRectangle({2 * half - 3, -tail + 1}, 2), 0).Paint(Palette::cream);
  roof += Emblem().Turn(Vec3{90, 90, 0}).Scale({1, 1, 0.95F}).Move({0, 0.06F, 0});
  load += roof.Move({0, loadTop + 1.66F, (tail + 4) / 2});
  Shape side = Emblem().Move({0, 13, 0});
  side += Ornaments::Awning({22, 0.4F, 0.2F}, 11).Painted(Palette::rose, Palette::blush).Move({0, loadTop - 0.5F, 0});
  // The wall's face is at half + 0.3, so the emblem and awning start 0.06 outside it. Their
  // middle, (tail + 4) / 2 = -7, is that of the load space.
  return load += side.Turn(Vec3{0, -90, 0}).Move({half + 0.36F, 0, (tail + 4) / 2}).Mirror();
}

Shape Cab() {
  Shape cab = Hull({{13.6F, 2.6F}, {19.6F, 2.6F}, {20, 7}, {18.6F, 9.8F}, {13.6F, 10.6F}}, 2 * half, 1);
  cab += Block({-half, 2.4F, 4}, {half, 3.3F, 15}) + Block({-half, 3, 4}, {half, 17, 6});
  // Only the left side gets this wall. The right stays open for CabDoor, which fills z = 6 to 14.6
  // when shut.
  cab += Block({-half, 3, 6}, {-half + 0.6F, 10, 15});
  cab += Rod({half - 0.7F, 10, 15.2F}, {half - 0.7F, 17.2F, 13.6F}, 0.55F, 5).Mirror();
  // Colours everything joined so far, so parts with another colour have to be added after it.
  cab.Paint(cabColor);
  cab += Block({-half - 0.2F, 16.8F, 4}, {half + 0.2F, 18.6F, 15}, 0.9F).Paint(Palette::cream);
  cab += Block({-half + 1, 3, 6}, {half - 1, 5.6F, 10.4F}, 0.5F).Paint(Palette::plum);
  cab += Block({-2.4F, 4.4F, 19.6F}, {2.4F, 7.2F, 20.15F}, 0.25F).Paint(chrome);
  return cab += End(20.3F, 2 * half, 6.6F, Color::Hex(0xFFF6C8));
}

Shape Coach() {
  Shape coach = LoadSpace() + Cab() + Axle(16, 3.1F, 2 * half + 0.4F) + Axle(-10, 3.4F, 2 * half + 1.2F);
  return coach += End(tail - 0.4F, 2 * half, 4.9F, Color::Hex(0xF0606E));
}

void AddDoors(const Ref<Node>& body, const MaterialPtr& material) {
  // Modelled with its front edge at z = 0, which makes the node's origin the hinge, so a plain yaw
  // swings the door. The back doors have their hinge edge at x = 0 for the same reason.
  Shape cabDoor = Block({-0.6F, 3.3F, -8.6F}, {0, 10, 0}).Paint(cabColor);
  cabDoor += Block({-0.2F, 8, -7.8F}, {0.3F, 8.5F, -6.2F}).Paint(chrome);
  AddMesh(body, "CabDoor", cabDoor, material)->SetLocalPosition({half, 0, 14.6F});

  Shape backDoor = Block({0, loadFloor + 0.6F, -0.4F}, {half - 0.1F, loadTop - 0.8F, 0.2F}).Paint(Palette::cream);
  backDoor += Ornaments::Heart(3.6F, 0.9F).Move({half / 2, 15.4F, -0.1F}).Paint(Palette::rose);
  backDoor += Block({half - 1.1F, 9.4F, -0.8F}, {half - 0.6F, 12.4F, 0}).Paint(Palette::gold);
  AddMesh(body, "LeftDoor", backDoor, material)->SetLocalPosition({-half, 0, tail});
  AddMesh(body, "RightDoor", backDoor.Scale({-1, 1, 1}), material)->SetLocalPosition({half, 0, tail});
}

CurveOf<Vec3> Swing(float yaw, float seconds) {
  return {
      {0, {}}, {0.45F, {0, yaw, 0}, Ease::OutBack}, {seconds - 0.6F, {0, yaw, 0}}, {seconds - 0.1F, {}, Ease::InOut}};
}

/// A layer for each pair of trigger and clip, so that one door need not wait for the other.
StateMachinePtr DoorMachine() {
  const ClipPtr cab = AnimationClip::Make("ExitTruck", 2.6F);
  cab->Euler("Truck/CabDoor", Swing(-80, cab->length));
  const ClipPtr back = AnimationClip::Make("RemoveOrder", 3.6F);
  // The right door is the mirror image of the left, so it needs the opposite yaw to open outwards
  // as well.
  back->Euler("Truck/LeftDoor", Swing(125, back->length)).Euler("Truck/RightDoor", Swing(-125, back->length));

  StateMachinePtr machine = StateMachine::Make();
  for (const ClipPtr& clip : {cab, back}) {
    StateMachine::Layer& layer = clip == cab ? machine->Base() : machine->AddLayer(1);
    machine->AddTrigger(clip->name);
    layer.AddState("Shut");
    layer.AddState(clip->name, clip);
    // Trigger, state and clip share one name. The way back to Shut names no trigger, so a door
    // closes without being told to.
    layer.AddTransition("Shut", clip->name).When(clip->name);
    layer.AddTransition(clip->name, "Shut").After();
  }
  return machine;
}

void AddLoad(const Ref<Node>& truck) {
  // The load hangs on the truck and not on the body, so the drop of the body is taken off: 6 + 0.6
  // - 0.8 = 5.8.
  constexpr float floorY = loadFloor + 0.6F - kerbHeight;
  const Ref<Node> box = BuildBox(truck);
  box->SetLocalPosition({0, floorY + 4 * carriedScale, tail + 2});
  box->SetLocalScale(Vec3{carriedScale});

  constexpr float scale = 0.46F;
  const Ref<Node> boxes = truck->AddChild("Boxes");
  const MeshPtr mesh = BoxShape().ToMesh("Box");
  const MaterialPtr material = BoxMaterials().front();
  // Here x is across, y the layer and z the distance from the tail. At a scale of 0.46 a parcel is
  // 3.68 high, so the middles lie 1.84 above the floor in layer 0 and 5.52 in layer 1.
  for (const Vec3& place : Polyline{{-4.6F, 0, 3}, {4.6F, 0, 3}, {0, 0, 6}, {-4.4F, 1, 3.4F}, {0.4F, 1, 6}}) {
    const Ref<Node> parcel = AddMesh(boxes, "Parcel", mesh, {material});
    parcel->SetLocalPosition({place.x, floorY + (4 + 8 * place.y) * scale, tail + place.z});
    parcel->SetLocalScale(Vec3{scale});
  }
}

}  // namespace

Ref<Node> BuildTruck(const Ref<Node>& parent) {
  Ref<Node> truck = parent->AddChild("DeliveryTruck");
  truck->SetActive(false);

  const MaterialPtr material = SceneryMaterial();
  const Ref<Node> body = AddMesh(truck, "Truck", Coach(), material);
  body->SetLocalPosition(-worldUp * kerbHeight);
  // A length of 38 about z = 1 covers -18 to 20, from the tail to the front of the cab.
  body->Add<NavObstacle>(NavObstacle::Kind::Furniture, Vec3{2 * half, loadTop, 38}, Vec3{0, loadTop / 2, 1});
  AddDoors(body, material);
  const Shape windscreen =
      Quad({half - 1, 10.4F, 15.2F}, {half - 1, 17, 13.7F}, {1 - half, 17, 13.7F}, {1 - half, 10.4F, 15.2F});
  AddMesh(body, "Windscreen", Pane(windscreen), GlassMaterial());
  AddLoad(truck);

  // Children of the truck and not of the body, so that their y = 0 is the pavement. DoorPosition
  // lies 3 out from the right side, and StartDriverPosition 4 behind the tail.
  const Ref<Node> places = truck->AddChild("PositionsForDriver");
  places->AddChild("Driving", {3.4F, 0, 9});
  places->AddChild("StartDriverPosition", {0, 0, tail - 4});
  places->AddChild("DoorPosition", {half + 3, 0, 9});
  truck->Add<Animator>(DoorMachine());
  return truck;
}

Ref<Node> BuildBox(const Ref<Node>& parent) {
  Ref<Node> box = parent->AddChild("Box");
  AddMesh(box, "Mesh", BoxShape(), BoxMaterials().front());
  // The hands are 0.6 outside the lid, whose half width is 5.
  box->AddChild("LHand", {-5.6F, -1, -2});
  box->AddChild("RHand", {5.6F, -1, -2});
  return box;
}

// Each call makes new materials and textures, so AddLoad fetches one and shares it among its
// parcels.
std::vector<MaterialPtr> BoxMaterials() {
  constexpr std::array<std::array<Color, 2>, 5> wrappings{{{Palette::blush, Palette::rose},
                                                           {Palette::sky, Color::Hex(0x2F4B8A)},
                                                           {Palette::mint, Color::Hex(0xFF7FA9)},
                                                           {Palette::plum, Color::Hex(0xD9C8F0)},
                                                           {Palette::ink, Palette::gold}}};
  std::vector<MaterialPtr> materials;
  for (const auto& [paper, ribbon] : wrappings) {
    // Filled with the paper's colour, which leaves only the second pixel to set for the ribbon.
    const auto wrapping = std::make_shared<Texture>(2, 1, Color32::From(paper));
    wrapping->SetPixel(1, 0, ribbon);
    materials.emplace_back(Material::Make("Box", "ElementShader"))->SetTexture("_MainTex", wrapping);
  }
  return materials;
}

}  // namespace sorvane
