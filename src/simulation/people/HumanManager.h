#pragma once

#include <deque>
#include <vector>

#include "core/records/ClothesOrder.h"
#include "engine/base/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "simulation/people/StandingSpots.h"
#include "simulation/racks/DressParts.h"
#include "world/Records.h"

namespace sorvane {

class HumanMoveManager;
class NavAgent;
struct RayHit;

/// The shop girl, and the player's taps on the shop. She walks where the player taps, carries orders from a cash
/// register to their racks, tries on clothes, and drifts back to a register when there is nothing to do.
class HumanManager final : public Component {
 public:
  /// The skinned parts of one figure.
  struct Figure {
    Ref<Node> dressTopHolder;
    Ref<Node> dressBottomHolder;
    Ref<Node> dressLSleeveHolder;
    Ref<Node> dressRSleeveHolder;
    Ref<Node> dressBeltHolder;
    Ref<Node> leftHand;
    Ref<Node> rightHand;
    Ref<Node> face;
    Ref<Node> shoes;

    DressPartNodes DressParts() const;
  };

  Ref<NavAgent> human;
  Ref<Node> button;                  ///< Above her; it opens the dress-up view.
  Ref<Node> lookAt;                  ///< What the camera aims at in that view.
  Ref<Node> progressLoading;         ///< The ring that fills during a long press.
  Ref<Node> rotationHolderForHuman;  ///< Turned by dragging in the dress-up view.
  Figure figure;
  Figure figureClone;  ///< Her double, whom the dress-up camera shows.
  Color skinColor;
  Color shoeColor;

  /// The dress-up view glides the shop's camera to her; else it is a panel with a camera of its own.
  bool lerpToHuman = false;

  float normalSpeed = 0.7F;
  float setOrderSpeed = 0.9F;
  float durationForEditElement = 1.5F;  ///< Of a long press. Held time counts double.
  float maxNotMoveingTime = 2;          ///< Seconds between two looks at where her trip leads.

  Ref<HumanMoveManager> humanMover;
  ElementPtr goToElement;
  Vec3 moveToPos;
  bool moveCustomerToObj = false;  ///< She is walking.
  bool settingOrder = false;       ///< She is on a carrying trip.

  bool editHuman = false;      ///< The dress-up view is on.
  bool editElement = false;    ///< A long press has handed an element to the building editor.
  bool isProgressing = false;  ///< The ring is filling.
  bool learping = false;       ///< The camera glides to or from her.
  bool dontZoom = false;
  bool slow = false;  ///< A door is open.

  /// What she wears, at most one order for each category.
  std::vector<ClothesOrderPtr> listOfUsedClothes;
  ClothesOrderPtr currentClothes;

  void OnStart() override;
  void OnFrame() override;

  /// Queues a trip that fetches the order at a cash register and hangs it on the rack.
  void SetOrderEndElement(const ClothesOrderPtr& order, const ElementPtr& element);
  /// The order that has left storage and is not yet on its rack.
  const ClothesOrderPtr& CarriedOrder() const { return carriedOrder; }

  void TryClothes(const ClothesOrderPtr& order);

  void ClickedOnEditHumanBtn();
  /// Switches between the dress-up camera and the shop's.
  void LookAtHumanForEdit(bool look);
  static void ClickedOnUnlockRoom(const std::string& roomName);

  Vec3 GetHumanPosition() const;
  float GetHumanRotation() const;
  void SetPosition(const Vec3& pos);
  void SetRotation(float rotY);

  void ShowBtn(bool show) const { button->SetActive(show); }
  void DontZoom() { dontZoom = true; }
  void HideWallsThatCoverHuman();
  void OpenTargetSelection(bool open) const;
  /// How long she has stood still, in seconds, towards her return to a register.
  float StandingFor() const { return currentStanding; }

 private:
  /// An order, and the two stops of its way.
  struct Trip {
    ClothesOrderPtr order;
    ElementPtr cashRegister;
    ElementPtr rack;
  };

  void TurnByDrag();
  void ReadPointer();
  void LongPress();
  void FillRing();
  void CloseRing();
  Routine EditElement(ElementPtr element);
  void Tap();
  /// Whether the tapped thing is furniture that she goes to, or whose rack shows its stock.
  bool FindElementToMoveHumanToward(const RayHit& hit);
  void TapElement(const ElementPtr& element);
  void TapFloor();

  void WalkFreely();
  void ReturnWhenIdle();
  void FindNearestPositionForElement(const ElementPtr& element);
  /// To her standing spot, or without one to the element itself.
  void HeadFor(const ElementObject& element, const Ref<Node>& sight);
  bool HasArrived(float within) const;
  void StepOn();
  void Stop();
  void ReleaseSpot();

  void MoveOrderToNextElement();
  void MoveHumanToStarageShelf(const ElementPtr& element);
  bool CanGoOn(Trip& trip) const;
  void AbandonTrip();
  void WalkOnTrip();
  Routine FinishLooking();
  void HangOrder();
  void FinishSettingOrder();

  void InitializeSkin();
  void CopyToClone() const;

  Ref<Node> target;  ///< The marker on the floor where she is going.
  Ref<Node> refToPosForHuman;
  StandingSpots::Occupancy standingOn;

  std::deque<Trip> listOfOrderToSet;
  ClothesOrderPtr carriedOrder;
  RoutineHandle arrival;

  float currentTime = 0;  ///< Times a press, and a trip.
  Vec2 mousePosition;     ///< At the last press.
  bool pressOnShop = false;
  bool waiting = false;  ///< A long press is being handed over.
  Vec2 lastMousePosition;
  float deltaRotate = 0;

  Vec3 lastPosition;
  float currentStanding = 0;
  bool changedWaiting = false;  ///< She has just hung an order, and does not linger.

  MaterialPtr originalSkin;
  OrderedMap<int, WallPtr> wallsThatCoverHuman;
};

}  // namespace sorvane
