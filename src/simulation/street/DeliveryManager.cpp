/*
 * Queues orders and turns each into a truck and driver pair, cloned from the templates and sent to
 * a parking spot. OnFrame starts a routine when an order waits, a spot can be reached and no other
 * routine is under way. The pair then runs itself: the truck reports back through SetFreeSpace
 * when it leaves and through RemoveCreated when it is gone.
 */
#include "simulation/street/DeliveryManager.h"

#include <fmt/format.h>

#include "core/SC.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/render/Renderer.h"
#include "simulation/people/HumanMoveManager.h"
#include "simulation/storage/StorageManager.h"
#include "simulation/street/DriverManager.h"
#include "simulation/street/TruckManager.h"

namespace sorvane {
namespace {

constexpr float secondsBetweenTrucks = 0.5F;

}  // namespace

void DeliveryManager::OnStart() { freeSpaces.assign(finishPositions.size(), true); }

void DeliveryManager::OnFrame() {
  if (createTruckAndDriver && !ordersToDeliver.empty() && GetFreeFinishSpace() != noSpace) {
    StartRoutine(SendNextTruck());
  }
}

int DeliveryManager::GetFreeFinishSpace() const {
  int space = noSpace;
  // The walk goes from the last spot, the nearest, towards the farthest and stops at the first
  // taken one. With spots 0 and 2 free and 1 taken it gives 2, since 0 lies behind the parked
  // truck. If the last spot is taken, or there are none, the result is noSpace.
  for (int index = static_cast<int>(freeSpaces.size()) - 1; index >= 0 && freeSpaces[index]; --index) space = index;
  return space;
}

Routine DeliveryManager::SendNextTruck() {
  // Cleared before the wait, or OnFrame would start another routine for the same order in every
  // frame of it.
  createTruckAndDriver = false;
  co_await Seconds{secondsBetweenTrucks};
  CreateTruckAndDriver(*ordersToDeliver.front());
  // The order leaves the queue only now, because the call above works on a reference to it.
  ordersToDeliver.pop_front();
  createTruckAndDriver = true;
}

Ref<TruckManager> DeliveryManager::CreateTruck(const ClothesOrder& order) const {
  const Ref<Node> clone = truck->node->Clone(truck->node->Parent());
  clone->SetLocalScale(Vec3{1});
  clone->SetPosition(startPosition->Position());

  SC::storageManager->PaintBox(clone->Find("Box"), order);
  for (const Ref<Node>& cargo : clone->Find("Boxes")->Children()) {
    cargo->GetInSubtree<Renderer>()->SetFirstMaterial(Random().Pick(SC::storageManager->listOfBoxMaterials));
  }
  return clone->Get<TruckManager>();
}

void DeliveryManager::CreateTruckAndDriver(const ClothesOrder& order) {
  const Ref<TruckManager> newTruck = CreateTruck(order);
  const Ref<DriverManager> newDriver = driver->node->Clone(driver->node->Parent())->Get<DriverManager>();
  newDriver->node->SetLocalScale(Vec3{HumanMoveManager::personScale});
  newDriver->node->SetPosition(startPosition->Position());
  newDriver->truck = newTruck;
  newDriver->obstacle = newTruck->node->Find("Truck")->Get<NavObstacle>();
  newDriver->obstacle->SetEnabled(false);
  newDriver->getBoxObject = newTruck->node->Find("Box");
  Log::Info("NEW TRUCK " + newTruck->node->name);

  newTruck->node->name = fmt::format("Truck_{}", indexForIds);
  newDriver->node->name = fmt::format("Driver_{}", indexForIds);
  newTruck->id = newDriver->id = ++indexForIds;
  newTruck->node->SetActive(true);
  newDriver->node->SetActive(true);

  // Looked up anew after the wait. Only this method takes spots, so the one that OnFrame saw is
  // still there, though a farther one may have come free.
  const int space = GetFreeFinishSpace();
  freeSpaces.at(space) = false;
  newTruck->SetDriver(newDriver);
  newTruck->SetFinishPosition(finishPositions[space], space);
  createdTrucks.push_back(newTruck);
  createdDrivers.push_back(newDriver);
}

void DeliveryManager::RemoveCreated(const Ref<TruckManager>& oldTruck, const Ref<DriverManager>& oldDriver) {
  std::erase(createdTrucks, oldTruck);
  std::erase(createdDrivers, oldDriver);
}

}  // namespace sorvane
