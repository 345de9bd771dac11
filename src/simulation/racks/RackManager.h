#pragma once

#include <vector>

#include "core/records/ClothesOrder.h"
#include "engine/scene/Event.h"
#include "engine/scene/Node.h"

namespace sorvane {

class Animator;

/// The stock of a rack, and the hangers that show it. Its node is the rack's model, with the children "Clothes" (the
/// hangers), "PanelHolder" and "SellClothes".
class RackManager final : public Component {
 public:
  ClothesOrderPtr currentOrder;  ///< The rack's own copy.
  int countOfClothes = 0;
  bool emptyRack = true;

  /// After every change of what the rack holds, with what it held and how many before: the shop windows follow it.
  Event<const RackManager&, const ClothesOrderPtr&, int> stockChanged;

  std::vector<Ref<Node>> listOfClothes;
  /// The hanger that a customer takes her piece from.
  Ref<Node> refToLastCloth;

  void OnEnable() override;

  /// Whether the rack is empty or holds the same clothes.
  bool Accepts(const ClothesOrder& order) const;

  /// A rack that holds an order keeps it, and only its count grows.
  void SetOrderToRack(const ClothesOrderPtr& order, int numOfClothesToSet);
  /// Whether there was a piece to take.
  bool RemoveCloth();

  void ShowPanel(bool showSellClothes);

  /// Half the price of everything on the rack.
  int ClearancePrice() const;
  /// Shows the sell-all button of a stocked rack, once the tutorial is over.
  void OfferSellAll();
  /// The sell-all button: asks first.
  void SellAllClothes();
  /// The sign of an empty rack: lets the player choose what to hang here.
  void AskForOrder() const;
  /// The arrow over it, which asks for a rack for the chosen order: a tap there is a tap on the rack.
  void Choose() const;
  void SellSallClothesFromThisRack();
  /// The rack leaves the shop, and its clothes with it.
  void Clear();

  static void RemoveOrderFromShowWindows(const ClothesOrderPtr& order);

  void UpdateClothes();
  void SetDress(const Ref<Node>& clothRoot) const { DressHanger(clothRoot, *currentOrder); }
  static void DressHanger(const Ref<Node>& hanger, const ClothesOrder& order);
  void GetClothesObjects();
  void RotateHangers();
  void SetMaterials();

 private:
  void ShowEmpty();
  void AnnounceChange(const ClothesOrderPtr& before, int countBefore) const;
  void ShowSellAllButton(bool show);

  Ref<Animator> sellAllClothesAnimator;
  int dressedHangers = 0;  ///< So many, from the first on, wear the present order.
};

}  // namespace sorvane
