#pragma once

#include <deque>
#include <vector>

#include "core/records/ClothesOrder.h"
#include "engine/scene/Node.h"

namespace sorvane {

class DriverManager;
class TruckManager;

/// Sends a truck with a driver for each order that is about to arrive. They are only a show: the order arrives by its
/// timer.
class DeliveryManager final : public Component {
 public:
  static constexpr int noSpace = -1;

  Ref<TruckManager> truck;  ///< The templates.
  Ref<DriverManager> driver;
  Ref<Node> startPosition;
  Ref<Node> endPosition;
  std::vector<Ref<Node>> finishPositions;  ///< Parking spots, the farthest from the start first.

  std::vector<Ref<TruckManager>> createdTrucks;
  std::vector<Ref<DriverManager>> createdDrivers;

  void OnStart() override;
  void OnFrame() override;

  void SetOrderToDeliver(const ClothesOrderPtr& order) { ordersToDeliver.push_back(order); }

  /// The farthest spot that a truck reaches without passing a parked one.
  int GetFreeFinishSpace() const;
  void SetFreeSpace(int index) { freeSpaces.at(index) = true; }
  void RemoveCreated(const Ref<TruckManager>& oldTruck, const Ref<DriverManager>& oldDriver);

 private:
  Routine SendNextTruck();
  void CreateTruckAndDriver(const ClothesOrder& order);
  Ref<TruckManager> CreateTruck(const ClothesOrder& order) const;

  std::vector<bool> freeSpaces;
  std::deque<ClothesOrderPtr> ordersToDeliver;
  int indexForIds = 0;
  bool createTruckAndDriver = true;
};

}  // namespace sorvane
