/*
 * Builds the camera under a scaled holder, then a canvas of mist and clouds in front of it. Both
 * are handed over through the fields of the `CameraManager`, which has to exist beforehand. The
 * cloud canvas has an animator that rests in "Closed" until its "IsOpen" is set, and then plays
 * one clip that moves all the clouds away and fades the mist.
 */
#include "content/scenes/CameraRig.h"

#include <array>

#include "content/widgets/Widgets.h"
#include "core/Layers.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "interface/camera/CameraManager.h"
#include "world/triggers/BuildingsDisableManager.h"

namespace sorvane {
namespace {

/// The camera's offsets are counted in cells.
constexpr float holderScale = 10;
/// Looking into the north-east corner, so that two walls stand.
constexpr float startYaw = 40;

constexpr Vec3 flightStart{-5, 27, -17};
constexpr Vec3 flightStartAngles{57, 16, 0};

struct Cloud {
  Vec2 at;  ///< From the middle of the screen; it drifts away along this line.
  float width = 0;
  float seconds = 0;  ///< The nearer clouds are the larger ones, and pass sooner.
};

// The first cloud has to keep the longest time, as its 2.9 seconds become the length of the whole
// clip.
constexpr std::array<Cloud, 9> cloudBank = {{
    {{-170, 120}, 520, 2.9F},
    {{210, -70}, 560, 2.7F},
    {{150, 250}, 640, 2.5F},
    {{-200, -190}, 700, 2.3F},
    {{560, 190}, 780, 2.1F},
    {{-560, 240}, 820, 2.0F},
    {{-620, -130}, 860, 1.9F},
    {{520, -270}, 940, 1.8F},
    {{-90, -400}, 980, 1.7F},
}};

// The child count gives each cloud a name of its own, by which the tracks of the clip find it.
void AddCloud(const Ref<Node>& canvas, const Cloud& cloud, AnimationClip& parting) {
  constexpr float cloudShape = 0.6F;
  const std::string name = "Cloud" + std::to_string(canvas->ChildCount());
  Widgets::Picture(canvas, name, Widgets::SpriteNamed("Shop/Cloud"))
      .Around(Anchor::center, cloud.at, {cloud.width, cloud.width * cloudShape});
  // The cloud at (-620, -130) starts about 633 from the middle and ends at about 2.2 * 633 + 420 =
  // 1814 on the same line. A cloud must not sit exactly in the middle, where it would have no
  // direction to leave in. It stays opaque for the first 55 % of its time.
  parting
      .AnchoredPosition(name,
                        {{0, cloud.at}, {cloud.seconds, cloud.at * 2.2F + Normalized(cloud.at) * 420.0F, Ease::In}})
      .UniformScale(name, {{0, 1}, {cloud.seconds, 1.9F, Ease::In}})
      .Opacity(name, {{cloud.seconds * 0.55F, 1}, {cloud.seconds, 0}});
}

void BuildClouds(CameraManager& manager, const Color& skyColor) {
  const Ref<Canvas> canvas = Canvas::Create("Clouds", Canvas::Mode::Overlay);
  canvas->order = -1;
  // The canvas covers the screen, so it must let taps through to what lies below.
  canvas->node->Add<CanvasGroup>()->blocksPointer = false;

  const ClipPtr parting = AnimationClip::Make("Parting", cloudBank.front().seconds);
  Widgets::Group(canvas->node, "Mist")->Add<Image>(nullptr, skyColor);
  parting->Opacity("Mist", {{0.1F, 1}, {1.1F, 0, Ease::InOut}});
  for (const Cloud& cloud : cloudBank) AddCloud(canvas->node, cloud, *parting);

  const auto machine = StateMachine::Make();
  machine->AddBool("IsOpen");
  machine->Base().AddState("Closed");
  machine->Base().AddState("Parting", parting);
  machine->Base().AddTransition("Closed", "Parting").When("IsOpen");
  manager.transitionAnim = canvas->node->Add<Animator>(machine);
  manager.clouds = canvas->node;
}

}  // namespace

void BuildCameraRig(CameraManager& manager, const Color& skyColor) {
  const Ref<Node> holder = Node::Create("CameraHolder");
  holder->SetLocalScale(Vec3{holderScale});
  holder->SetLocalEuler({0, startYaw, 0});

  // Local to the scaled holder, so a height of 27 cells puts the eye 270 units up.
  const Ref<Node> eye = holder->AddChild("MainCamera", flightStart);
  eye->tag = "MainCamera";
  eye->SetLocalEuler(flightStartAngles);
  const Ref<Camera> camera = eye->Add<Camera>();
  camera->composedAspect = 16.0F / 9;
  camera->nearPlane = 2;
  camera->farPlane = 1000;
  camera->clearColor = skyColor;
  // The fitting room lies on the layer left out here.
  camera->layers = ~MaskOf(Layers::dontRender);
  manager.endHolderForCoins = eye->AddChild("EndHolderForCoins");
  manager.endHolderForExp = eye->AddChild("EndHolderForExp");

  // With the trigger that the manager adds, these hide a neighbour's house when the camera is about to enter it.
  eye->Add<Body>();
  eye->Add<BuildingsDisableManager>();

  BuildClouds(manager, skyColor);
}

}  // namespace sorvane
