#pragma once

#include <vector>

#include "core/records/ClothesOrder.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "simulation/racks/DressParts.h"

namespace sorvane {

class RackManager;

/// Dresses a shop window's mannequins in clothes from the stocked racks. It sits on the window's child "Model", whose
/// children with "Mannequin" in their names are the mannequins.
class FashionWindowManager final : public Component {
 public:
  /// Those of the placed windows.
  static std::vector<Ref<FashionWindowManager>> All();
  /// `UpdateManaquins` on every placed window.
  static void UpdateAll();
  /// Keeps every placed window in step with a rack: clothes that leave the racks leave the windows, and bare
  /// mannequins dress from what a rack newly holds.
  static void FollowRack(const RackManager& rack, const ClothesOrderPtr& before, int countBefore);

  void OnStart() override;

  /// Undresses every mannequin whose clothes no stocked rack holds any more, then dresses every one that wears
  /// nothing.
  void UpdateManaquins();
  /// A mannequin that wears an order keeps it.
  void SetOrder(const ClothesOrderPtr& order, const std::string& nameOfManequin);

  /// Takes the order off the mannequins that wear it, and dresses them again.
  void RemoveOrder(const ClothesOrderPtr& order);
  void RemoveOrder(const std::string& nameOfManequine, const ClothesOrderPtr& order);

  /// What each mannequin wears, in child order; none for a bare one.
  std::vector<ClothesOrderPtr> Worn() const;

 private:
  struct Mannequin {
    Ref<Node> refToEmptyDressMannequin;
    Ref<Node> refToDressMannequin;
    ClothesOrderPtr order;
    DressPartNodes dicOfDressParts;

    void ShowDressed(bool show) const;
    void Undress();
  };

  static DressPartNodes GetDressParts(const Mannequin& mannequin);
  Routine WaitToFinishSelling();

  OrderedMap<std::string, Mannequin> mannequins;
  MaterialPtr originalSkin;
  RoutineHandle refill;
};

}  // namespace sorvane
