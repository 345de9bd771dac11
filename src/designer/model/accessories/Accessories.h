#pragma once

#include "designer/model/accessories/History.h"
#include "designer/model/design/DressParts.h"

namespace sorvane::Kestrova {

/// A rhinestone or ribbon: a template of the catalogue, the template about to be placed, or one that sits on the dress.
/// Its node's child "Model" carries the mesh, the turn about the surface's normal and the scale.
struct Accessories : DressParts {
  int instantiateId;  ///< Unique in the process.
  bool isRhinestone = false;
  std::string placedOnDressPart;
  float rotationZ = 0;
  float scale = 1;

  /// It overlaps others, whose nodes' names these are; its histories stand still meanwhile.
  bool stopMove = false;
  std::vector<std::string> collidedWith;

  History<Vec3> historyOfPosition;
  History<Quat> historyOfRotationForLerping;
  History<float> historyOfRotationZ;
  History<float> historyOfScale;

  Accessories();

  Ref<Node> Model() const { return refToModel->Find("Model"); }
  const std::string& Kind() const;

  /// Becomes like another, and refers to its node until it has one of its own.
  void SetValues(const Accessories& other);

  /// Takes another's shape, and keeps its own place and material.
  void SetModel(const Accessories& other);

  /// A rhinestone takes only the first colour, at once.
  void SetRefToDressMaterial(const Pattern& record) override;
  void SetMaterial() { SetRefToDressMaterial(*refToDressMat); }

  void Turn(float degrees);
  void Resize(float newScale);

  void SetLastPosition() { Remember(historyOfPosition, refToModel->LocalPosition()); }
  void SetLastGlobalRotation() { Remember(historyOfRotationForLerping, refToModel->LocalRotation()); }
  void SetLastRotation() { Remember(historyOfRotationZ, rotationZ); }
  void SetLastScale() { Remember(historyOfScale, scale); }

  // One frame of gliding back to the oldest remembered value. Each says whether there is no further to go.
  bool ReturnToModelLastPosition();
  bool ReturnToModelLastGlobalRot() const;
  bool ReturnToModelLastRot();
  bool ReturnToModelLastScale();

 private:
  template <class T>
  void Remember(History<T>& history, const T& value) {
    if (!stopMove || history.entries.empty()) history.Push(value);
  }
};

struct Ribbon final : Accessories {};

struct Rhinestone final : Accessories {
  Rhinestone() { isRhinestone = true; }
};

}  // namespace sorvane::Kestrova
