/*
 * Turns contacts between accessory colliders into a list of overlaps on the selected accessory,
 * and shows that state on its model. An enter adds the other's name to collidedWith, an exit takes
 * it out, and the mark goes when the list is empty. Mark sets stopMove and then either the warning
 * material or the animator's flag. With the flag, ChangeMaterialForBlink does the colouring,
 * called by an animation event.
 */
#include "designer/model/accessories/DescriptionForAccessories.h"

#include "core/Lists.h"
#include "designer/DesignerScene.h"
#include "designer/model/DesignerGlobals.h"
#include "designer/model/accessories/AccessoriesMenager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace sorvane::Kestrova {

// The name is the key under which Described looks the accessory up, so the model must have its
// final name before this is called.
void DescriptionForAccessories::SetAccessories(const Accessories& accessory) {
  ID = accessory.instantiateId;
  NAME_OF_ACC = accessory.refToModel->name;
}

AccessoryPtr DescriptionForAccessories::Described() const {
  return GlobalVariables::dress->dicOfAccessories.Get(NAME_OF_ACC);
}

void DescriptionForAccessories::OnTriggerEnter(Collider& other) {
  const AccessoryPtr& selected = GlobalVariables::currentAccessories;
  const Ref<DescriptionForAccessories> touched = other.node->Get<DescriptionForAccessories>();
  // Colliders without this component are ignored, and so are contacts of an accessory that is not
  // selected. A name already listed is not added twice.
  if (!touched || !selected || selected->instantiateId != ID || Holds(selected->collidedWith, touched->NAME_OF_ACC))
    return;
  selected->collidedWith.push_back(touched->NAME_OF_ACC);
  Mark(*selected, true);
}

// Also for one that is no longer selected, so that none stays marked.
void DescriptionForAccessories::OnTriggerExit(Collider& other) {
  const Ref<DescriptionForAccessories> left = other.node->Get<DescriptionForAccessories>();
  const AccessoryPtr own = left && node->Get<Renderer>()->Running() ? Described() : nullptr;
  // With two names listed, the first exit leaves one and the mark stays; the second empties the
  // list and clears it. An exit that was never recorded erases nothing and changes nothing.
  if (own && std::erase(own->collidedWith, left->NAME_OF_ACC) > 0 && own->collidedWith.empty()) Mark(*own, false);
}

void DescriptionForAccessories::Mark(Accessories& accessory, bool overlaps) const {
  accessory.stopMove = overlaps;
  const bool animated = Manager<AccessoriesMenager>()->ANIMATE_WRONG_POSITION;
  if (animated) node->Get<Animator>()->SetBool("WrongPos", overlaps);
  // With animation on, an overlap starts from the accessory's own material, and the blink swaps
  // from there.
  node->Get<Renderer>()->SetFirstMaterial(overlaps && !animated ? GlobalVariables::materials.At("WrongPosition")
                                                                : accessory.refToMaterial);
}

void DescriptionForAccessories::OnAnimationEvent(std::string_view name) {
  if (name == "ChangeMaterialForBlink") ChangeMaterialForBlink();
}

void DescriptionForAccessories::ChangeMaterialForBlink() const {
  const AccessoryPtr own = Described();
  if (!own) return;
  const Ref<Renderer> renderer = node->Get<Renderer>();
  // Each event flips the material, but once stopMove is false it can only go back to the
  // accessory's own, so a late event leaves no warning behind.
  const bool warns = own->stopMove && renderer->FirstMaterial() == own->refToMaterial;
  renderer->SetFirstMaterial(warns ? GlobalVariables::materials.At("WrongPosChangeColor") : own->refToMaterial);
}

}  // namespace sorvane::Kestrova
