/*
 * Puts a round button beside each part of the dress and joins every ordered pair of buttons with a
 * curved arrow. The table of places drives both loops, so a new entry gains its button and arrows
 * without further code. Its five entries make 4 arrows from each button, 20 in all, which share
 * one material.
 */
#include "content/designer/CopyButtons.h"

#include "content/widgets/Motions.h"
#include "content/widgets/Widgets.h"
#include "designer/DesignerScene.h"
#include "designer/model/Keys.h"
#include "designer/model/geometry/BezierCurve.h"
#include "designer/model/geometry/SplineWalker.h"
#include "engine/base/OrderedMap.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Resources.h"
#include "engine/render/LineRenderer.h"

namespace sorvane::Kestrova {
namespace {

using namespace Widgets;

constexpr float buttonRadius = 0.033F;
constexpr float buttonPixels = 100;

/// In front of the widest skirt, as the camera sees them.
const OrderedMap<std::string, Vec3> places = {{Keys::tops, {0, 0.085F, -0.25F}},
                                              {Keys::belts, {0, -0.005F, -0.25F}},
                                              {Keys::bottoms, {0, -0.15F, -0.25F}},
                                              {Keys::leftSleeves, {0.15F, 0.1F, -0.25F}},
                                              {Keys::rightSleeves, {-0.15F, 0.1F, -0.25F}}};

void AddImages(const Ref<Node>& button) {
  const Ref<Canvas> holder = Canvas::Create("ImageHolder", Canvas::Mode::World, button);
  holder->alwaysOnTop = true;
  holder->node->SetLocalScale(Vec3{2 * buttonRadius / buttonPixels});
  const auto addImage = [&](std::string name, std::string_view disc, std::string_view icon) {
    const Widget image = Picture(holder->node, std::move(name), SpriteNamed(disc)).Sized(Vec2{buttonPixels});
    Icon(image, "Icon", icon).Fill({20, 24, 20, 16});
    image->Add<Animator>(Motions::Pop("IsOpen"));
  };
  addImage("CopyImage", "Widgets/RoundSky", "Copy");
  addImage("PasteImage", "Widgets/RoundGold", "Paint");
  // A radius of 55 pixels against the disc's 50, so a touch just past the rim still counts.
  holder->node->AddChild("Touch")->Add<SphereCollider>(buttonPixels * 0.55F);
}

/// It bows out, the further the longer it is, and so passes the buttons between its ends.
void AddArrow(const Ref<Node>& button, const std::string& target, const MaterialPtr& material) {
  const Vec3 way = places.At(target) - button->LocalPosition();
  const bool outward = way.x + 2 * button->LocalPosition().x > 0;
  // Perpendicular to the way and 0.3 of its length. Straight up or down it grows to 0.48: from top
  // to bottom, 0.235 apart, the control points lie 0.113 aside, which carries the arrow round the
  // belt's button.
  Vec3 bow = cross(way, worldForward) * 0.3F;
  if (way.x == 0) bow *= 1.6F;
  // Near-level arrows bow upward, and slanting ones away from the body's middle line. Vertical
  // ones keep the side the cross product gives, which swaps with the direction, so the arrows
  // there and back run on opposite sides.
  if (way.x != 0 && (std::abs(way.y) < buttonRadius ? bow.y < 0 : (bow.x > 0) != outward)) bow = -bow;
  const Vec3 first = way * 0.25F + bow;
  const Vec3 second = way * 0.75F + bow;

  const Ref<Node> arrow = button->AddChild(target);
  // The curve starts on the button's rim and ends 0.8 of a radius from the target's centre, a
  // little inside its rim.
  arrow->Add<BezierCurve>()->points = {Normalized(first) * buttonRadius, first, second,
                                       way + Normalized(second - way) * buttonRadius * 0.8F};
  const Ref<LineRenderer> line = arrow->Add<LineRenderer>();
  line->material = material;
  line->startWidth = line->endWidth = 0.022F;
  arrow->Add<SplineWalker>();
}

}  // namespace

void AddCopyButtons(const Ref<Node>& turntable) {
  const Ref<Node> holder = turntable->AddChild("CopyMenuHolder");
  holder->SetLayer(DesignerLayers::copyMenu);
  // The turntable starts out turned by 180 degrees itself, so this brings the offsets back to the
  // scene's axes, where -z is toward the camera.
  holder->SetLocalEuler({0, 180, 0});
  const MaterialPtr material = Material::Make("Arrow", "Unlit");
  if (const TexturePtr arrow = Resources::LoadTexture("Sprites/Designer/CopyArrow")) {
    arrow->repeats = false;
    material->SetTexture("_MainTex", arrow);
  }

  for (const auto& [key, place] : places) {
    const Ref<Node> button = holder->AddChild(key, place);
    AddImages(button);
    for (const auto& other : places) {
      if (other.first != key) AddArrow(button, other.first, material);
    }
  }
}

}  // namespace sorvane::Kestrova
