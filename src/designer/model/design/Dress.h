#pragma once

#include "designer/model/accessories/Accessories.h"
#include "designer/model/design/DressParts.h"

namespace sorvane::Kestrova {

/// The design being edited: five slots and the accessories on them. A part that replaces another takes over its
/// material. Only a sleeve is ever left hidden in its slot, under a top that has none on that side.
class Dress {
 public:
  std::shared_ptr<DressTop> dressTop;
  std::shared_ptr<DressBottom> dressBottom;
  std::shared_ptr<Belt> belt;
  std::shared_ptr<Sleeve> sleeveLeft;
  std::shared_ptr<Sleeve> sleeveRight;

  /// In the order they were placed, and by their nodes' names.
  std::vector<AccessoryPtr> lisOfAccessories;
  OrderedMap<std::string, AccessoryPtr> dicOfAccessories;

  /// What the next tap on the current part places.
  AccessoryPtr currentAccesoriesForPlaceing;

  /// Null for an empty slot and for what is no slot.
  PartPtr GetPartOfDress(const std::string& key) const;
  /// The same, and null for a hidden part too.
  PartPtr Worn(const std::string& key) const;

  /// What the material cards change: the selected accessory, else the current part.
  PartPtr Edited() const;

  void SetDressTop(const std::shared_ptr<DressTop>& top);
  void SetDressBottom(const std::shared_ptr<DressBottom>& bottom);
  void SetBelt(const std::shared_ptr<Belt>& newBelt);
  /// Null hides the sleeve that is there.
  void SetLeftSleeve(const std::shared_ptr<Sleeve>& sleeve);
  void SetRightSleeve(const std::shared_ptr<Sleeve>& sleeve);

  /// The setter of that slot, for a part of its kind.
  void SetPart(const std::string& key, const PartPtr& part);

  /// Hides every part; the slots keep them.
  void RemoveDesign();

  /// Takes an accessory off the dress and destroys its node.
  void Remove(const AccessoryPtr& accessory);

  /// The id of the colour, pattern or fabric that is in use on what is edited; -1 for any other key.
  int ReturnIdForMaterialPart(const std::string& key) const;

  /// -1 when no accessory's node has that name.
  int ReturnIndexForAccessories(const std::string& name) const;
};

}  // namespace sorvane::Kestrova
