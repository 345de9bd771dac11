#pragma once

#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace sorvane {

class Node;

/// Bends the arms and turns the head of an animated body. The rig sets the bones; the game sets goals and weights,
/// which last until they are set again.
class InverseKinematics {
 public:
  struct Arm {
    Ref<Node> upper;
    Ref<Node> lower;
    Ref<Node> hand;
    Vec3 elbowDirection{0, -0.5F, -1};  ///< Where the elbow points, in the body's space.

    Vec3 position;  ///< The goal for the hand bone, in the world.
    Quat rotation = noRotation;
    float positionWeight = 0;
    float rotationWeight = 0;
  };

  Arm leftArm;
  Arm rightArm;

  Ref<Node> head;  ///< Its +z is where it looks.
  float maxHeadTurn = 60;
  float maxHeadTilt = 20;
  Vec3 lookAtPosition;
  float lookAtWeight = 0;

  bool Rigged() const { return head || leftArm.hand || rightArm.hand; }

  /// Changes the bones' rotations; `Undo` puts them back before the next pose.
  void Apply(const Node& body);
  void Undo();

 private:
  void Reach(const Arm& arm, const Node& body);
  void Look(const Node& body);
  void Turn(Node& bone, const Quat& worldRotation);

  std::vector<std::pair<Ref<Node>, Quat>> changed;
};

}  // namespace sorvane
