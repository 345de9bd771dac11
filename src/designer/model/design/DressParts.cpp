/*
 * Shows and hides the parts of the figure and readies their material records. When a part is
 * replaced, the old one is hidden, the new one takes over its record through Enqueue, and then it
 * is shown. Enqueue leaves the record in the material manager's list, where its textures are to be
 * generated. Sleeves can also mirror their accessories onto the other side.
 */
#include "designer/model/design/DressParts.h"

#include "designer/DesignerScene.h"
#include "designer/model/DesignerGlobals.h"
#include "designer/model/Keys.h"
#include "designer/model/accessories/AccessoriesMenager.h"
#include "designer/model/geometry/SkinnedCollisionHelper.h"
#include "designer/model/materials/MaterialMenager.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Resources.h"
#include "engine/render/Renderer.h"

namespace sorvane::Kestrova {

using GlobalVariables::dress;

// Adds the collider and its helper the first time; calling it again on a visible part does no
// harm.
void DressParts::Show() {
  show = true;
  refToModel->Get<Renderer>()->SetEnabled(true);
  refToModel->GetOrAdd<MeshCollider>()->SetEnabled(true);
  refToModel->GetOrAdd<SkinnedCollisionHelper>()->forceUpdate = true;
}

void DressParts::Hide() {
  // A part that was never shown may have no collider yet, so a hidden one is left untouched.
  if (!std::exchange(show, false)) return;
  // The list is emptied before the loop, because Dress::Remove erases from it and would upset a
  // loop running over it.
  for (const AccessoryPtr& accessory : std::exchange(listOfAccessories, {})) dress->Remove(accessory);
  refToModel->Get<Renderer>()->SetEnabled(false);
  refToModel->Get<MeshCollider>()->SetEnabled(false);
}

void DressParts::LoadTextures_AO_N() {
  normalMap = Resources::LoadTexture("Textures/NormalMaps/" + nameOfNormalMap);
  ambientOcclusionMap = Resources::LoadTexture("Textures/AmbientOcclusion/" + nameOfAmbientOcclusionMap);
  // Only the parts she wears and those on the cards in view are drawn.
  for (const TexturePtr& map : {normalMap, ambientOcclusionMap}) {
    if (map) map->uploadedWhileDrawn = true;
  }
}

void DressParts::SetRefToDressMaterial(const Pattern& record) { Enqueue(record, Pattern::ownedByPart); }

// The incoming record may belong to another part, so this part's maps, occlusion strength and
// material are written after the copy. Set earlier, they would be overwritten by SetValues.
void DressParts::Enqueue(const Pattern& record, int owner) {
  LoadTextures_AO_N();
  Pattern& own = *refToDressMat;
  own.SetValues(record);
  own.LoadTextures();
  own.idOfAccessory = owner;
  own.normalMap = normalMap;
  own.ambientOcclusionMap = ambientOcclusionMap;
  own.aoIntensity = aoIntensity;
  own.material = refToMaterial;
  own.setPropToDiffuse = own.removeDiffuse = own.removeNormal = false;
  Manager<MaterialMenager>()->listForGenerateTextures.push_back(refToDressMat);
}

void DressParts::ResetMaterial() const {
  Pattern& own = *refToDressMat;
  own.ResetMaterial();
  own.color1 = own.color2 = own.color3 = GlobalVariables::colors.list.at(GlobalVariables::startColorId);
  // Ties the record to this part and its material again after the reset.
  own.idOfAccessory = Pattern::ownedByPart;
  own.material = refToMaterial;
}

// The other key must not be this sleeve's own slot, or the list would grow while it is being
// walked. Both nodes hang under the node of their kind, so local values can be mirrored directly.
void Sleeve::MatchSleeveAccessories(const std::string& otherSleeve) const {
  for (const AccessoryPtr& source : listOfAccessories) {
    const Vec3 position = source->refToModel->LocalPosition();
    const Quat rotation = source->refToModel->LocalRotation();
    const Ref<Node> image = Manager<AccessoriesMenager>()->PlaceQuietly(*source, otherSleeve, true)->refToModel;
    image->SetLocalPosition({-position.x, position.y, position.z});
    // Mirrors across the plane x = 0. Negating w and x is the same rotation as negating y and z: a
    // turn of 30 degrees about y becomes -30, while one about x stays as it is. The position goes
    // from x = 0.2 to -0.2.
    image->SetLocalRotation({-rotation.w, -rotation.x, rotation.y, rotation.z});
  }
}

// Any key but the left sleeve's gives the right side, so callers should pass a sleeve's key.
const Catalogue<Sleeve>& DressTop::SleevesOf(const std::string& key) const {
  return key == Keys::leftSleeves ? leftSleeves : rightSleeves;
}

bool DressTop::Allows(const std::string& key) const { return !Keys::IsSleeve(key) || !SleevesOf(key).list.empty(); }

}  // namespace sorvane::Kestrova
