#pragma once

#include <string>

#include "designer/interface/carousel/CardLists.h"

namespace sorvane::Kestrova {

/// A card of the carousel. Its running number picks an entry of the kind that is shown; beyond either end of the list
/// it is blank, and stops the ring.
class ScrollItem final : public Component {
 public:
  int MyCurrentCardNum() const { return myCurrentCardNum; }
  /// Refills the card.
  void SetMyCurrentCardNum(int number);
  /// The number in its node's name.
  void SetStartNum();

  const CardEntry& Entry() const { return entry; }

  /// Puts the entry on the design.
  void OnScrollItemClick();

  /// Sets how often the pattern being edited repeats.
  static void ChangedTile(int value);

 private:
  void ClearScrollItem();
  void PrepareThumb();
  void SetModelOnScrollItem(DressParts& part) const;
  void SetDressMaterial(DressMaterial& fabric) const;
  bool InUse() const;
  void ActivateSlection(bool activate) const;
  void HandOverAdButtons() const;
  void PickAccessory() const;
  void PickMaterial() const;
  Material& Picture() const;

  int myCurrentCardNum = -1;
  std::string type;
  CardEntry entry;
};

}  // namespace sorvane::Kestrova
