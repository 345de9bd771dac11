#pragma once

#include <string_view>
#include <vector>

#include "core/records/ClothesOrder.h"
#include "engine/base/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "simulation/people/StandingSpots.h"
#include "simulation/racks/DressParts.h"
#include "world/Records.h"

namespace sorvane {

class Animator;
class HumanMoveManager;
class NavAgent;
class QueueManager;
class RackManager;

enum class HairType { Ponytail, Short, Bangs };

/// One customer, from the door and back to it. She tours a few racks, takes one piece, perhaps tries it on and looks in
/// a mirror, and pays. When something she needs is missing or taken she complains, and gives the piece back.
class CustomerManager final : public Component {
 public:
  // The template's settings.

  std::vector<Color> skinColors;
  std::vector<Color> hairColors;
  std::vector<Color> hatsColors;
  std::vector<Color> glassesColors;
  std::vector<Color> shoeColors;

  Ref<Node> dressTopHolder;
  Ref<Node> dressBottomHolder;
  Ref<Node> dressBeltHolder;
  Ref<Node> dressLSleeveHolder;
  Ref<Node> dressRSleeveHolder;
  Ref<Node> leftHand;
  Ref<Node> rightHand;
  Ref<Node> face;
  Ref<Node> rootOfHair;
  Ref<Node> rootToHats;
  Ref<Node> rootOfGlasses;
  Ref<Node> rootOfShoes;
  Ref<Node> bag;

  // Her visit.

  std::vector<ElementPtr> listOfHouseElements;  ///< Still to visit, the next first.
  ElementPtr goToElement;                       ///< None on her way out.
  Vec3 moveToPos;
  bool moveCustomerToObj = false;  ///< She is walking.
  Ref<Node> refToHumanPos;         ///< Her standing spot at the target.
  ElementPtr waitOnElement;        ///< The element she is parked in front of.

  Ref<QueueManager> refToQueueManager;
  bool addedInQueue = false;
  int currentPosInQueue = -1;
  float remainingDistance = 0;  ///< What her queue orders customers by.

  /// The piece she carries and the rack it came from. She has both or neither.
  ClothesOrderPtr buyFromOrder;
  ElementPtr elemtToBuyFrom;
  bool clothesOnCustomer = false;
  bool loockedOnMirror = false;

  // Her looks.

  HairType hair = HairType::Ponytail;
  std::vector<Ref<Node>> hairObjects;
  DressPartNodes dressParts;
  ClothesOrderPtr defaultClothes;

  /// Draws her looks and her plan, and sets her walking.
  void CreateCustomer();

  void OnFrame() override;
  void OnAnimationEvent(std::string_view name) override;

  // The plan. Only `LookNextElement` moves her on.

  void CretePath();
  int CountOfVisitingPlaces() const;
  /// Gives back her spot and her place in line, and heads for the next element of the plan, or for the exit.
  void LookNextElement();
  void ExitSorvane();
  /// Leaves nothing to do but to take her piece back.
  void ResetCustomer();
  void SetCashRegister();
  void SetDressingRoom();
  void SetMirror();
  void FinishWithRack();
  /// Takes an element that is being removed out of her visit.
  void ForgetElement(int id);

  // Standing spots and queues.

  bool FindNearestPositionForElement(ElementPtr element);
  void EnableRefToHumanPos(bool enable);
  void SetRefToHumanPos(const Ref<Node>& refToPos, int idOfCurrentPos);
  void UpdateRemainingDistance();
  void RemoveCustomerFromRow();
  void ContinueMoveingCustomersThatWaiting();
  /// Browsing, giving a piece back, or being served.
  bool Busy() const { return visit.Running(); }

  void FinishPicking();

  void SetClothOrderToParts(const DressPartNodes& dicOfParts, const ClothesOrderPtr& order);
  /// Shows and reports a `Need`, at most one every two seconds.
  void ShowNeeds(std::string_view what);
  void ShowEmoji(bool happy);
  void DisableAllNeeds();
  void SetColor(const Color& color);
  static void SetColorToCustomer(const Ref<Node>& root, const Color& color);
  static void InstantiateMaterialsRec(const Ref<Node>& root, const MaterialPtr& mat);

 private:
  /// False, with a complaint, when there is none.
  bool PlanOneOf(const std::vector<ElementPtr>& elements, std::string_view need);
  /// She takes the piece back, by way of a dressing room if she wears it.
  void GiveUpPlan();

  float Distance() const;
  void Walk();
  void FollowTarget();
  bool HasArrived() const;
  bool MustPark() const;
  bool HoldsBack() const;
  bool WaitsForSpot() const;
  void Park();
  void WaitForTurn();
  void Unpark();
  void KeepPlaceInLine();
  void Arrive();
  void Settle();
  void JoinQueue();
  void GiveUpOnTarget();
  void ReleaseSpot();
  void HeadFor(const Vec3& point);

  void FinishLooking();
  Routine BeServed(float seconds);
  Routine VisitRackWithPiece();
  Routine Browse(float seconds);
  Routine TakePiece(Ref<RackManager> rack);
  Routine GivePieceBack();
  Routine WaitForPicking();
  bool CanGivePieceBack() const;
  void DropPiece();
  void EmptyHands();

  void FinishedWithCashRegister();
  void FinishWithMirror();
  void FinishedWithDressingRoom();
  void GoToCashRegister();
  void GoToMirror();
  void TakeBag(const ClothesOrder& order);
  void ChangeBack();

  void DrawColorsAndClothes();
  void InitializeSkin();
  void CreateHair();
  void CreatePonytail();
  void ShowHairPiece(const Ref<Node>& piece);
  void DyeHair();
  void CreateHat();
  void CreateGlasses();
  Routine EnableShowingNeeds(float sec);

  Ref<NavAgent> customer;
  Ref<HumanMoveManager> custumerMover;
  Ref<Animator> animator;
  Ref<Animator> emojiAnimator;
  Ref<Animator> needsAnimator;

  RoutineHandle visit;
  StandingSpots::Occupancy standingOn;
  int buyOnItem = -1;  ///< Counts down to the rack where she takes her piece.
  bool finishPicking = false;
  bool enableNeedsToShow = true;
  bool wasParked = false;
  float waited = 0;  ///< Seconds spent waiting for her present target.

  Color skinColor;
  Color hairColor;
  Color hatColor;
  Color glassColor;
  Color shoeColor;
  MaterialPtr originalSkin;
};

}  // namespace sorvane
