/*
 * Keeps a node's local pose and derives its world pose from the chain of parents. Setters store a
 * local value and mark the subtree; the world matrix is rebuilt only when LocalToWorld is next
 * read. World setters convert through the parent and end in the local ones.
 */
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/scene/Node.h"

namespace sorvane {

// A node that is marked has only marked nodes below it, so the walk can stop at one.
void Node::MarkMoved() {
  if (moved) return;
  // Set before any OnMoved runs, so a callback that reads the world matrix gets the new one. Until
  // someone reads it, further moves return early and call nothing.
  moved = true;
  for (const auto& child : children) child->MarkMoved();
  if (!watched) return;
  for (const auto& component : components) {
    if (component->running && component->type->Has(Step::Moved)) component->OnMoved();
  }
}

void Node::UpdateWorld() const {
  const Mat4 local = Compose(localPosition, localRotation, localScale);
  // Asking the parent first clears the marks above, so no unmarked node is left below a marked
  // one.
  localToWorld = parent ? parent->LocalToWorld() * local : local;
  moved = false;
}

void Node::SetLocalPosition(const Vec3& position) {
  if (position == localPosition) return;
  localPosition = position;
  MarkMoved();
}

void Node::SetLocalRotation(const Quat& rotation) {
  if (rotation == localRotation) return;
  localRotation = glm::normalize(rotation);
  MarkMoved();
}

void Node::SetLocalScale(const Vec3& scale) {
  if (scale == localScale) return;
  localScale = scale;
  MarkMoved();
}

Quat Node::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

Vec3 Node::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void Node::SetPosition(const Vec3& position) {
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(const Quat& rotation) {
  // The conjugate undoes a unit rotation: with the parent turned 90 degrees and 120 wanted about
  // the same axis, the local turn is 30.
  SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Node::LookAt(const Vec3& target, const Vec3& up) {
  // A target at the node's own position gives no direction, so the rotation stays.
  if (!SamePoint(target, Position())) SetRotation(LookRotation(target - Position(), up));
}

void Node::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

Mat4 Node::WorldToLocal() const {
  const Mat4& matrix = LocalToWorld();
  // A node scaled to nothing has no inside; every point is then its origin.
  if (!std::isnormal(glm::determinant(glm::mat3(matrix)))) return Compose({}, noRotation, Vec3{0});
  return glm::affineInverse(matrix);
}

Vec3 Node::TransformDirection(const Vec3& local) const { return TransformVector(Compose({}, Rotation()), local); }

Vec3 Node::InverseTransformDirection(const Vec3& world) const {
  return TransformVector(Compose({}, glm::conjugate(Rotation())), world);
}

}  // namespace sorvane
