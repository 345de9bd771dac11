/*
 * Drives the node's scale with a damped spring towards a goal picked each frame from the control's
 * state.
 */
#include "content/widgets/Squash.h"

#include "engine/scene/Node.h"

namespace sorvane {
namespace {

constexpr Vec2 resting{1};
constexpr Vec2 swollen{1.045F};
constexpr Vec2 squashed{1.02F, 0.88F};

/// Of the spring, for each frame.
constexpr float stiffness = 0.3F;
constexpr float damping = 0.66F;
constexpr float settled = 0.0005F;

}  // namespace

void Squash::OnCreate() { control = node->Get<Control>(); }

Vec2 Squash::Goal() const {
  if (control->Pressed()) return squashed;
  return control->Hovered() && control->Usable() ? swollen : resting;
}

void Squash::OnFrame() {
  const Vec2 goal = Goal();
  if (scale == goal && velocity == Vec2{}) return;

  // Stepped per frame, not per second: from 1 towards 0.88 the first step is -0.12 * 0.3 * 0.66,
  // about -0.024.
  velocity = (velocity + (goal - scale) * stiffness) * damping;
  scale += velocity;
  // Landing exactly on the goal lets the early return above end the work.
  if (distance(scale, goal) + length(velocity) < settled) {
    scale = goal;
    velocity = {};
  }
  node->SetLocalScale({scale, 1});
}

void Squash::OnDisable() {
  if (scale != resting) node->SetLocalScale({resting, 1});
  scale = resting;
  velocity = {};
}

}  // namespace sorvane
