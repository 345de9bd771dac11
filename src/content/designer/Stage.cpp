/*
 * Sets up the 3D scene around the figure: the main camera, a second one for thumbnails, the
 * selection ring, the copy buttons and the motions of the accessories. BuildFittingRoom must run
 * before all but the main camera, because the rest hangs on nodes it creates. What turns with the
 * figure goes under the rotation holder, while the turning arrows go under the model node and stay
 * put. At the end the thumbnail camera, its texture and the room's nodes are handed to the
 * ModelMenager.
 */
#include "content/designer/Stage.h"

#include "content/Palette.h"
#include "content/designer/CopyButtons.h"
#include "content/designer/figure/Figure.h"
#include "content/designer/panels/Panels.h"
#include "content/shapes/Shapes.h"
#include "content/widgets/Motions.h"
#include "designer/DesignerScene.h"
#include "designer/model/view/CameraMenager.h"
#include "designer/model/view/RotationOfModel.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Body.h"
#include "engine/platform/Resources.h"
#include "engine/render/Renderer.h"

namespace sorvane::Kestrova {
namespace {

constexpr int thumbnailSide = 256;

/// A square picture that faces -z.
Ref<Node> AddSign(const Ref<Node>& parent, std::string name, std::string_view sprite, float side) {
  Shape square = Shapes::Quad({-0.5F, -0.5F, 0}, {-0.5F, 0.5F, 0}, {0.5F, 0.5F, 0}, {0.5F, -0.5F, 0});
  // The texture is projected while the square is one unit wide, which maps it to exactly 0 to 1.
  // Projected after scaling to 0.017, only a speck of the picture's middle would show.
  square.ProjectUv(worldRight, worldUp, Vec2{0.5F}).Scale(side);
  const MaterialPtr material = Material::Make(name, "Unlit");
  material->SetTexture("_MainTex", Resources::LoadTexture(std::string("Sprites/Designer/").append(sprite)));
  // The name is moved only now, since the material needed it as well.
  Ref<Node> sign = parent->AddChild(std::move(name));
  sign->Add<MeshRenderer>(square.ToMesh(), material);
  return sign;
}

void AddCamera(const Ref<Node>& scene) {
  const Ref<Node> holder = scene->AddChild("CameraHolder");
  holder->SetLocalEuler({RotationOfModel::lowestPitch, 0, 0});
  // One unit behind the holder's origin, so turning the holder swings the camera around that
  // point.
  const Ref<Camera> camera = holder->AddChild("3DCamera", {0, 0, -1})->Add<Camera>();
  camera->node->tag = "MainCamera";
  camera->fieldOfView = CameraMenager::startFOV;
  camera->composedAspect = portraitCanvas.x / portraitCanvas.y;
  camera->nearPlane = 0.03F;
  camera->farPlane = 20;
  camera->clearColor = Palette::blush;
  camera->layers = allLayers & ~MaskOf(DesignerLayers::carousel) & ~MaskOf(DesignerLayers::hiddenCarousel) &
                   ~MaskOf(DesignerLayers::thumbnail);
}

/// It turns with her, so it always sees the front of the dress, and nothing but the dress on its dummy. It looks from
/// where the shop's own thumbnails are taken: a little to one side of her front, and a little down.
Ref<Camera> AddThumbnailCamera(const Ref<Node>& turntable) {
  constexpr Vec3 view{4, 168, 0};
  constexpr Vec3 aim{0, -0.14F, 0};
  constexpr float away = 2;
  const Ref<Node> eye = turntable->AddChild("ThumbCamera");
  eye->SetLocalEuler(view);
  // Steps back from the aim against the direction of view, which keeps the aim in the middle of
  // the picture at a distance of 2.
  eye->SetLocalPosition(aim - FromEuler(view) * worldForward * away);
  const Ref<Camera> camera = eye->Add<Camera>();
  camera->fieldOfView = 22;
  camera->farPlane = 5;
  camera->clearColor = Palette::cream;
  camera->layers = MaskOf(DesignerLayers::part) | MaskOf(DesignerLayers::accessory) | MaskOf(DesignerLayers::thumbnail);
  camera->SetEnabled(false);
  return camera;
}

void AddSelectionRing(const Ref<Node>& turntable) {
  const Ref<Node> ring = turntable->AddChild("SelectionRingHolder")->AddChild("SelectionRing");
  // The spin sits on a child of its own, because the ring's node is scaled by the other animator.
  AddSign(ring, "Ring", "SelectionRing", 0.017F)->Add<Animator>(Motions::Spin(9));

  const ClipPtr click = AnimationClip::Make("Click", 0.3F);
  click->UniformScale("", {{0, 1.6F}, {0.3F, 1, Ease::OutBack}});
  const StateMachinePtr machine = Motions::Pop("IsOpen");
  machine->AddTrigger("Click");
  machine->Base().AddState("Click", click);
  machine->Base().AddTransitionFromAny("Click").When("Click").When("IsOpen");
  // Click is a state added to the popping motion, so it needs its own way to Closing.
  machine->Base().AddTransition("Click", "Closing").When("IsOpen", false);
  ring->Add<Animator>(machine);
}

void EquipAccessories(const Ref<Node>& templates) {
  const ClipPtr swell = AnimationClip::Make("SelectAccessories", 0.3F);
  swell->UniformScale("", {{0, 1}, {0.1F, 0.8F, Ease::Out}, {0.3F, 1, Ease::OutBack}});

  // Looping every 0.2 seconds, the clip raises its event five times a second for as long as
  // WrongPos holds. It has no curves, so nothing moves.
  const ClipPtr warning = AnimationClip::Make("Wrong", 0.2F, true);
  warning->Event(0, "ChangeMaterialForBlink");
  const StateMachinePtr blinking = StateMachine::Make();
  blinking->AddBool("WrongPos");
  blinking->Base().AddState("Right");
  blinking->Base().AddState("Wrong", warning);
  blinking->Base().AddTransition("Right", "Wrong").When("WrongPos");
  blinking->Base().AddTransition("Wrong", "Right").When("WrongPos", false);

  for (const Ref<Node>& accessory : templates->Children()) {
    accessory->Add<Body>();
    accessory->Add<ClipPlayer>()->AddClip(swell);
    accessory->Find("Model")->Add<Animator>(blinking);
  }
}

}  // namespace

void BuildStage(ModelMenager& models) {
  const Ref<Node> scene = Node::Create("3dScene");
  const FittingRoom fitting = BuildFittingRoom(scene);
  AddCamera(scene);
  AddSelectionRing(fitting.rotationHolder);
  AddCopyButtons(fitting.rotationHolder);
  EquipAccessories(fitting.model->Find("Decorations"));

  const Ref<Node> arrows = AddSign(fitting.model, "ArrowsForRotate", "TurnArrows", 0.52F);
  arrows->SetLocalPosition({0, -0.5F, 0});
  // Tipped by 90 degrees, the sign that faced -z lies flat and faces up.
  arrows->SetLocalEuler({90, 0, 0});

  // Despite the field's name this is the thumbnail camera, not the one tagged MainCamera.
  models.mainCamera = AddThumbnailCamera(fitting.rotationHolder);
  models.renderTexture = std::make_shared<RenderTexture>(thumbnailSide, thumbnailSide);
  models.rootOfModel = fitting.model;
  models.rootOfRoom = fitting.room;
}

}  // namespace sorvane::Kestrova
