#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Node.h"

namespace sorvane {

class DriverManager;

/// Drives a delivery truck to its parking spot and, when its driver is back, away.
class TruckManager final : public Component {
 public:
  /// The share of the remaining way that a frame covers, by the share of the way that lies behind.
  Curve startCurve;
  Curve endCurve;

  int id = 0;
  bool arrived = false;
  Ref<Node> driverSeat;
  Ref<Node> startDriverPosition;
  Ref<Node> doorPositionForDriver;

  void OnStart() override;
  void OnFrame() override;

  void SetDriver(const Ref<DriverManager>& driver);
  void SetFinishPosition(const Ref<Node>& spot, int indexOfFinish);
  void GoBack();

 private:
  /// False once it is there.
  bool DriveToward(const Node& goal, float wholeDistance, const Curve& curve);
  void Park();
  void Vanish();

  Ref<DriverManager> refToDriver;
  Ref<Node> finishPosition;
  int indexOfFinishSpace = 0;
  float startToFinishDistance = 0;
  float finishToEndDistance = 0;
  bool startTruck = false;
  bool goBack = false;
};

}  // namespace sorvane
