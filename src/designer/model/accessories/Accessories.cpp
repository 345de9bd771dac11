/*
 * Copies accessories, applies their material, turn and size, and glides them back after an
 * overlap. Edits feed the histories while stopMove is false; while it is true, the four Return
 * methods move one step per call toward the last entry of their history and answer true once close
 * enough or when there is nothing to undo.
 */
#include "designer/model/accessories/Accessories.h"

#include "designer/model/Keys.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"

namespace sorvane::Kestrova {
namespace {

// Each step covers this share of the remaining way, so the glide slows as it nears its goal and
// needs the tolerances below to end.
constexpr float glideShare = 10 * Time::frame;

// Near enough to count as arrived.
constexpr float closeDistance = 0.0002F;
constexpr float closeTilt = 1;
constexpr float closeTurn = 0.02F;
constexpr float closeScale = 0.01F;

int lastInstanceId = 0;

}  // namespace

Accessories::Accessories() : instantiateId(++lastInstanceId) { isDressPart = false; }

const std::string& Accessories::Kind() const { return isRhinestone ? Keys::rhinestones : Keys::ribbons; }

// The instance id, the histories and the overlap state are not copied. The dress material is
// copied by content into this accessory's own record, so both records must exist.
void Accessories::SetValues(const Accessories& other) {
  id = other.id;
  name = other.name;
  isRhinestone = other.isRhinestone;
  placedOnDressPart = other.placedOnDressPart;
  rotationZ = other.rotationZ;
  scale = other.scale;
  refToModel = other.refToModel;
  refToMaterial = other.refToMaterial;
  refToDressMat->SetValues(*other.refToDressMat);
  nameOfNormalMap = other.nameOfNormalMap;
  nameOfAmbientOcclusionMap = other.nameOfAmbientOcclusionMap;
  aoIntensity = other.aoIntensity;
}

void Accessories::SetModel(const Accessories& other) {
  const MeshPtr mesh = other.Model()->Get<Renderer>()->mesh;
  Model()->Get<Renderer>()->mesh = mesh;
  // The collider changes with the mesh, because taps are found by casting a ray against colliders.
  Model()->Get<MeshCollider>()->SetMesh(other.Model()->Get<MeshCollider>()->GetMesh());
  id = other.id;
  name = other.name;
  nameOfNormalMap = other.nameOfNormalMap;
  nameOfAmbientOcclusionMap = other.nameOfAmbientOcclusionMap;
}

void Accessories::SetRefToDressMaterial(const Pattern& record) {
  if (!isRhinestone) {
    // A ribbon's material is queued under its instance id instead of being set here.
    Enqueue(record, instantiateId);
    return;
  }
  refToDressMat->color1 = record.color1;
  refToMaterial->SetColor("_BaseColor", record.color1->color);
}

void Accessories::Turn(float degrees) {
  rotationZ = degrees;
  // Turns the child alone; the tilt on the dress belongs to the parent node and has its own
  // history.
  Model()->SetLocalEuler({0, 0, degrees});
}

void Accessories::Resize(float newScale) {
  scale = newScale;
  Model()->SetLocalScale(Vec3{newScale});
}

bool Accessories::ReturnToModelLastPosition() {
  std::vector<Vec3>& places = historyOfPosition.entries;
  if (!stopMove || places.empty()) return true;
  // Older places are dropped, which leaves one entry as the goal; the check above guarantees that
  // there is one.
  places.erase(places.begin(), places.end() - 1);
  if (distance(refToModel->LocalPosition(), places.back()) <= closeDistance) return true;
  refToModel->SetLocalPosition(Lerp(refToModel->LocalPosition(), places.back(), glideShare));
  return false;
}

bool Accessories::ReturnToModelLastGlobalRot() const {
  const std::vector<Quat>& tilts = historyOfRotationForLerping.entries;
  if (!stopMove || tilts.empty() || AngleBetween(refToModel->LocalRotation(), tilts.back()) <= closeTilt) return true;
  refToModel->SetLocalRotation(Lerp(refToModel->LocalRotation(), tilts.back(), glideShare));
  return false;
}

bool Accessories::ReturnToModelLastRot() {
  const std::vector<float>& turns = historyOfRotationZ.entries;
  if (!stopMove || turns.empty() || std::abs(rotationZ - turns.back()) <= closeTurn) return true;
  // Plain interpolation of degrees does not wrap: from 350 back to 10 the accessory turns through
  // 180, not across 0.
  Turn(Lerp(rotationZ, turns.back(), glideShare));
  return false;
}

bool Accessories::ReturnToModelLastScale() {
  const std::vector<float>& scales = historyOfScale.entries;
  if (!stopMove || scales.empty() || std::abs(scale - scales.back()) <= closeScale) return true;
  Resize(Lerp(scale, scales.back(), glideShare));
  return false;
}

}  // namespace sorvane::Kestrova
