#pragma once

#include "core/records/ClothesOrder.h"
#include "engine/scene/Node.h"
#include "world/Records.h"

namespace sorvane {

class Animator;
class HumanMoveManager;
class NavAgent;
class NavObstacle;
class TruckManager;

/// The delivery driver: she climbs out, takes the box from her truck to a cash register, and walks back.
class DriverManager final : public Component {
 public:
  Ref<Animator> driverAnimator;
  float maxNotMoveingTime = 10;

  int id = 0;
  Ref<TruckManager> truck;
  Ref<NavObstacle> obstacle;  ///< The truck's, enabled while it is parked.
  Ref<Node> getBoxObject;

  void OnEnable() override;
  void OnFrame() override;
  void OnAnimationEvent(std::string_view name) override;

  /// She is put there every frame, until it is none.
  void FollowTarget(const Ref<Node>& target) { targetToFollow = target; }

  // The events of her animations, in the order they come.

  void MoveToStartPosition();
  void GetBoxFromTruck();
  void SetBoxToFreeStoragePlace();

 private:
  bool StoodTooLong();
  void Walk();
  void ChooseSpot();
  void Arrive();
  void Stand();
  void WalkToTruck(const Ref<Node>& point);
  void PutBoxDown();

  Ref<NavAgent> customer;
  Ref<HumanMoveManager> custumerMover;
  Ref<Node> targetToFollow;

  ElementPtr goToElement;
  Vec3 moveToPos;
  Ref<Node> refToHumanPos;
  bool moveCustomerToObj = false;

  bool getBox = true;
  bool arriredToShelf = false;
  bool enterInTruck = false;

  float currentTime = 0;
  Vec3 previousPos;
};

}  // namespace sorvane
