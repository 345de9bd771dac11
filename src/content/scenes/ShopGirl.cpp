/*
 * Builds the shop girl twice from the same model: one walks the shop with an agent and a button
 * over her head, the other stands on a turntable in a fitting room far below. `HumanManager`
 * receives both as a `Figure` of the same layout. The fitting room has its own sun and its own
 * camera, and it is kept apart from the shop by its layer as well as by its distance. The
 * manager's node has to carry the `CameraManager` already, since the dress-up camera is stored
 * there.
 */
#include "content/scenes/ShopGirl.h"

#include "content/designer/figure/Room.h"
#include "content/people/Walker.h"
#include "content/shapes/Models.h"
#include "content/shapes/Shapes.h"
#include "content/widgets/Motions.h"
#include "content/widgets/Widgets.h"
#include "core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sun.h"
#include "interface/camera/CameraManager.h"
#include "interface/camera/ClearOfInterface.h"
#include "interface/camera/FollowCamera.h"
#include "simulation/people/HumanManager.h"

namespace sorvane {
namespace {

/// Far below the town, and on a layer that the shop's camera does not see.
constexpr Vec3 fittingRoomPlace{0, -600, 0};

// The parts go in by position, so their order has to match that of the members of `Figure`.
HumanManager::Figure FigureOf(const Person& person) {
  return {person.top,      person.bottom,    person.leftSleeve, person.rightSleeve, person.belt,
          person.leftHand, person.rightHand, person.face,       person.shoes};
}

Ref<Node> AddButton(const Ref<Node>& girl) {
  constexpr float radius = 2.3F;
  constexpr float artSize = 72;
  const Ref<Node> button = girl->AddChild("Button", {0, 23, 0});
  button->SetLayer(Layers::humanBtn);
  // The sphere that takes the tap has a radius of 2.99, a little more than the 2.3 of the disc, so
  // a near miss still counts.
  button->Add<SphereCollider>(radius * 1.3F);
  button->Add<FollowCamera>();
  button->Add<ClearOfInterface>()->halfSize = Vec2{radius};

  const Ref<Node> face = Canvas::Create("Face", Canvas::Mode::World, button)->node;
  face->SetLocalEuler({0, 180, 0});
  // Brings 72 units of the canvas to the disc's diameter in the world: 4.6 / 72, or about 0.064
  // for each unit.
  face->SetLocalScale(Vec3{2 * radius / artSize});
  const Widget disc =
      Widgets::Picture(Widget(face).Sized(Vec2{artSize}), "Disc", Widgets::SpriteNamed("Widgets/RoundCream"));
  Widgets::Icon(disc, "Icon", "Dress").Fill({13, 16, 13, 10});
  return button;
}

void AddTapMarker(const Ref<Node>& world) {
  const Ref<Node> selection = world->AddChild("Target")->AddChild("Selection", {0, 0.35F, 0});
  // The animation is given the name "Ring", so the mesh added below has to keep it.
  selection->Add<Animator>(Motions::Beacon("Open", "Ring"));

  const Shape ring = Shapes::Torus(2.6F, 0.32F, 24, 4).Scale({1, 0.3F, 1}).Paint(Colors::white) +
                     Shapes::Patch(Outlines::Heart(2.6F)).Paint(Palette::rose);
  AddMesh(selection, "Ring", ring, Material::Make("Marker", "Glow"))->Get<Renderer>()->castsShadows = false;
}

void LightFittingRoom(const Ref<Node>& room) {
  const Ref<Node> lamp = room->AddChild("Sun");
  lamp->SetLocalEuler({38, 24, 0});
  Sun& sun = *lamp->Add<Sun>();
  sun.intensity = 0.46F;
  sun.skyColor = Color::Hex(0xD2CEDC);
  sun.groundColor = Color::Hex(0xCDB8B8);
  // These bounds are in world coordinates, unlike the lamp's own place, so the room's place is
  // added: y runs from -602 to -578.
  sun.shadowBounds = {fittingRoomPlace + Vec3{-14, -2, -10}, fittingRoomPlace + Vec3{14, 22, 16}};
}

/// Turns the camera past her, so that she stands in the part of the screen that the list of designs leaves free.
class LooksPast final : public Component {
 public:
  // Half the view's width at distance 1 is tan(fov / 2) * aspect, and the yaw is the angle to 52 %
  // of it. With a field of view of 31 degrees at 16:9 that is 0.277 * 1.78 * 0.52 = 0.256, a turn
  // of about 14.4 degrees. Wider screens keep this turn because the aspect is capped. It is worked
  // out anew in each late frame, so a change of the window's shape is followed.
  void OnLateFrame() override {
    constexpr float pitch = 3.4F;
    constexpr float offCentre = 0.52F;  // Of half the screen's width.
    constexpr float widestAspect = 16.0F / 9;
    const Camera& camera = *node->Get<Camera>();
    const float halfWidth = std::tan(Radians(camera.fieldOfView / 2)) * std::min(camera.Aspect(), widestAspect);
    node->SetLocalEuler({pitch, Degrees(std::atan(halfWidth * offCentre)), 0});
  }
};

Ref<Camera> AddDressUpCamera(const Ref<Node>& room) {
  const Ref<Node> eye = room->AddChild("DressUpCamera", {0, 13, -50});
  eye->Add<LooksPast>();
  Ref<Camera> camera = eye->Add<Camera>();
  camera->fieldOfView = 31;
  camera->nearPlane = 5;
  camera->farPlane = 200;
  camera->clearColor = Palette::blush;
  camera->layers = MaskOf(Layers::dontRender);
  // Off at first, so that it does not draw over the shop's camera.
  camera->SetEnabled(false);
  return camera;
}

void AddFittingRoom(HumanManager& manager, const Ref<Node>& world) {
  const Ref<Node> room = world->AddChild("FittingRoom", fittingRoomPlace);
  Kestrova::FurnishRoom(room);
  LightFittingRoom(room);
  manager.node->Get<CameraManager>()->cameraEditHuman = AddDressUpCamera(room);

  manager.rotationHolderForHuman = room->AddChild("Turntable");
  manager.rotationHolderForHuman->SetLocalEuler({0, 170, 0});
  const Person twin = BuildShopGirl(manager.rotationHolderForHuman, "Double", Detail::Close);
  twin.root->SetLocalScale(Vec3{1});
  manager.figureClone = FigureOf(twin);
  // This has to come last: it reaches the furniture, the lamp, the turntable and the double
  // because they are already in the room.
  room->SetLayerOfSubtree(Layers::dontRender);
}

}  // namespace

void SetUpShopGirl(HumanManager& manager, const Ref<Node>& world) {
  const Person girl = BuildShopGirl(world, "ShopGirl", Detail::Shop);
  manager.human = MakeWalker(girl);
  manager.human->stoppingDistance = 1;
  manager.figure = FigureOf(girl);
  manager.skinColor = Looks::shopGirlSkin;
  manager.shoeColor = Looks::shopGirlShoes;
  // A child of her root, so that it goes where she goes; the marker and the fitting room hang from
  // the world instead.
  manager.button = AddButton(girl.root);
  manager.lookAt = girl.root->AddChild("LookAt", {0, 10, 0});

  AddTapMarker(world);
  AddFittingRoom(manager, world);
}

}  // namespace sorvane
