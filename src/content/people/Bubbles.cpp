/*
 * Builds a customer's two picture bubbles and the state machine that pops them up. Each bubble
 * holds a panel, and the panel holds one child per picture, all of them inactive at first. To show
 * a picture, its child has to be activated by name and "Show" fired on the bubble's Animator; the
 * clips then switch and scale the panel as a whole.
 */
#include "content/people/Bubbles.h"

#include <utility>

#include "content/shapes/Shapes.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Resources.h"
#include "engine/render/Renderer.h"
#include "interface/camera/FollowCamera.h"

namespace sorvane {
namespace {

/// A child of a bubble's panel, and the picture on it.
using Choice = std::pair<std::string, std::string>;

StateMachinePtr PoppingUp() {
  const ClipPtr hidden = AnimationClip::Make("Hidden", 1);
  hidden->Active("Panel", {{0, false}});
  const ClipPtr shown = AnimationClip::Make("Shown", 2);
  // The panel is at full size from 0.3 s to 1.75 s and has shrunk by 2 s. Its tilt swings through
  // 14, -6, 3 and 0 degrees, so it rests before the shrinking starts.
  shown->Active("Panel", {{0, true}})
      .UniformScale("Panel", {{0, 0.01F}, {0.3F, 1, Ease::OutBack}, {1.75F, 1}, {2, 0.01F, Ease::InBack}})
      .Euler(
          "Panel",
          {{0, {0, 0, 14}}, {0.4F, {0, 0, -6}, Ease::InOut}, {0.9F, {0, 0, 3}, Ease::InOut}, {1.4F, {}, Ease::InOut}});

  StateMachinePtr machine = StateMachine::Make();
  machine->AddTrigger("Show");
  machine->Base().AddState("Hidden", hidden);
  machine->Base().AddState("Shown", shown);
  machine->Base().AddTransitionFromAny("Shown").When("Show");
  machine->Base().AddTransition("Shown", "Hidden").After();
  return machine;
}

/// The pictures cover `area` of the plane that faces the camera, and stand on `backing` when one is named.
void AddBubble(const Ref<Node>& customer, std::string name, const Rect& area, const std::string& backing,
               const std::vector<Choice>& choices) {
  const Ref<Node> bubble = customer->AddChild(std::move(name), {0, 20, 0});
  const Ref<Node> panel = bubble->AddChild("Panel");
  // The half turn negates x: the area of "Emoji", -4.6 to 0.4, lands on -0.4 to 4.6, and that of
  // "Needs", 0 to 8, on -8 to 0, so the two lie on opposite sides.
  const MeshPtr quad =
      Shapes::Quad({area.min, 0}, {area.min.x, area.max.y, 0}, {area.max, 0}, {area.max.x, area.min.y, 0})
          .Turn({0, 180, 0})
          .ToMesh("Bubble");
  for (const auto& [child, picture] : choices) {
    const MaterialPtr material = Material::Make("Bubble", "Bubble");
    // Without a backing the picture itself is the main texture; with one it moves to the icon
    // slot.
    material->SetTexture("_MainTex", Resources::LoadTexture(backing.empty() ? picture : backing));
    if (!backing.empty()) {
      material->SetTexture("_Icon", Resources::LoadTexture(picture));
      material->SetKeyword("WITH_ICON", true);
    }
    const Ref<Node> node = panel->AddChild(child);
    node->Add<MeshRenderer>(quad, material);
    node->SetActive(false);
  }
  panel->SetActive(false);
  // The Animator sits on the bubble because its clips switch the panel off, and they find that
  // panel by the name "Panel".
  bubble->Add<Animator>(PoppingUp());
  bubble->Add<FollowCamera>();
}

}  // namespace

void AddBubbles(const Ref<Node>& customer) {
  AddBubble(customer, "Emoji", Rect::FromSize(-4.6F, 0, 5, 5), "",
            {{"Happy", "Sprites/Bubbles/Happy"}, {"Angry", "Sprites/Bubbles/Angry"}});
  AddBubble(customer, "Needs", Rect::FromSize(0, -0.5F, 8, 8), "Sprites/Bubbles/Thought",
            {{"NO RACKS", "Sprites/Icons/Rack"},
             {"Empty", "Sprites/Icons/Hanger"},
             {"Jammed", "Sprites/Icons/Alert"},
             {"DressingRoom", "Sprites/Icons/Booth"},
             {"CashRegister", "Sprites/Icons/Register"},
             {"Mirror", "Sprites/Icons/Mirror"}});
}

}  // namespace sorvane
