/*
 * Fills the five slots of a design and keeps the lists of its accessories in step. The setters go
 * through Put, which hides the old part, hands its material record to the new one and shows that.
 * Hiding a part calls back into Remove for each accessory on it, so changing a part also loses
 * what was placed there. A new top settles both sleeves before it takes its own slot.
 */
#include "designer/model/design/Dress.h"

#include "designer/model/DesignerGlobals.h"
#include "designer/model/Keys.h"

namespace sorvane::Kestrova {
namespace {

// A null part only hides what is there and leaves it in the slot, so that a later part can still
// take over its looks. In an empty slot the new part goes by its own record. Putting on the part
// already worn still hides it first, which destroys its accessories.
template <class Part>
void Put(std::shared_ptr<Part>& slot, const std::shared_ptr<Part>& part) {
  if (slot) slot->Hide();
  if (!part) return;
  part->SetRefToDressMaterial(*(slot ? slot : part)->refToDressMat);
  slot = part;
  part->Show();
}

// With no sleeves offered the side goes bare. A sleeve already in the slot is kept and shown, and
// if it was visible it keeps its accessories; an empty slot gets the first one offered.
void SettleSleeve(std::shared_ptr<Sleeve>& slot, const Catalogue<Sleeve>& offered) {
  if (offered.list.empty()) {
    Put(slot, {});
  } else if (slot) {
    slot->Show();
  } else {
    Put(slot, offered.list.front());
  }
}

}  // namespace

PartPtr Dress::GetPartOfDress(const std::string& key) const {
  if (key == Keys::tops) return dressTop;
  if (key == Keys::bottoms) return dressBottom;
  if (key == Keys::belts) return belt;
  if (key == Keys::leftSleeves) return sleeveLeft;
  return key == Keys::rightSleeves ? sleeveRight : nullptr;
}

PartPtr Dress::Worn(const std::string& key) const {
  const PartPtr part = GetPartOfDress(key);
  return part && part->show ? part : nullptr;
}

PartPtr Dress::Edited() const {
  return GlobalVariables::currentAccessories ? GlobalVariables::currentAccessories
                                             : GetPartOfDress(GlobalVariables::typeOfDressPart);
}

// Unlike the other setters this one cannot take null, as it reads the top's sleeves.
void Dress::SetDressTop(const std::shared_ptr<DressTop>& top) {
  SettleSleeve(sleeveLeft, top->leftSleeves);
  SettleSleeve(sleeveRight, top->rightSleeves);
  Put(dressTop, top);
}

void Dress::SetDressBottom(const std::shared_ptr<DressBottom>& bottom) { Put(dressBottom, bottom); }
void Dress::SetBelt(const std::shared_ptr<Belt>& newBelt) { Put(belt, newBelt); }
void Dress::SetLeftSleeve(const std::shared_ptr<Sleeve>& sleeve) { Put(sleeveLeft, sleeve); }
void Dress::SetRightSleeve(const std::shared_ptr<Sleeve>& sleeve) { Put(sleeveRight, sleeve); }

// The casts are unchecked, so the part must be of the key's kind. An unknown key does nothing.
void Dress::SetPart(const std::string& key, const PartPtr& part) {
  if (key == Keys::tops) SetDressTop(std::static_pointer_cast<DressTop>(part));
  if (key == Keys::bottoms) SetDressBottom(std::static_pointer_cast<DressBottom>(part));
  if (key == Keys::belts) SetBelt(std::static_pointer_cast<Belt>(part));
  if (key == Keys::leftSleeves) SetLeftSleeve(std::static_pointer_cast<Sleeve>(part));
  if (key == Keys::rightSleeves) SetRightSleeve(std::static_pointer_cast<Sleeve>(part));
}

void Dress::RemoveDesign() {
  for (const Keys::SlotNames& slot : Keys::slots) {
    // Hide removes the part's accessories as well, so the lists need no clearing here.
    if (const PartPtr part = GetPartOfDress(slot.key)) part->Hide();
  }
  currentAccesoriesForPlaceing = nullptr;
}

void Dress::Remove(const AccessoryPtr& accessory) {
  const AccessoryPtr leaving = accessory;  // The argument may be an entry of one of the lists.
  if (GlobalVariables::currentAccessories == leaving) GlobalVariables::currentAccessories = nullptr;
  std::erase(lisOfAccessories, leaving);
  // When the call comes from DressParts::Hide, that list has already been emptied and this finds
  // nothing.
  if (const PartPtr part = GetPartOfDress(leaving->placedOnDressPart)) std::erase(part->listOfAccessories, leaving);
  if (!leaving->refToModel) return;
  // The dictionary is keyed by the node's name, so the entry has to go before the node is
  // destroyed.
  dicOfAccessories.Remove(leaving->refToModel->name);
  leaving->refToModel->DestroyNow();
}

int Dress::ReturnIdForMaterialPart(const std::string& key) const {
  const PartPtr edited = Edited();
  if (!edited) return -1;
  Pattern& record = *edited->refToDressMat;
  if (key == Keys::pattern) return record.id;
  if (key == Keys::detail) return record.detailMap.id;
  // A colour the record does not have gives -1 too.
  return Keys::IsColor(key) && record.ColorOf(key) ? record.ColorOf(key)->id : -1;
}

// Counts from zero in the order of placing: the third accessory gives 2. An unknown name looks up
// null, which is not in the list.
int Dress::ReturnIndexForAccessories(const std::string& name) const {
  const auto found = std::ranges::find(lisOfAccessories, dicOfAccessories.Get(name));
  return found == lisOfAccessories.end() ? -1 : static_cast<int>(found - lisOfAccessories.begin());
}

}  // namespace sorvane::Kestrova
