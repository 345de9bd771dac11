/*
 * Fills in the managers that bring the shop to life. Each helper builds its models under the
 * world's root, adds the components that move them and stores the results in one manager's fields.
 * The places and paths come from `ShopWorld`, so that has to be complete first. The panels come at
 * the end and are hung into a canvas that is looked up by name.
 */
#include "content/scenes/ShopSimulation.h"

#include "content/panels/DailyRewardPanel.h"
#include "content/panels/HoldRing.h"
#include "content/panels/TutorialPanels.h"
#include "content/people/Entrance.h"
#include "content/people/Walker.h"
#include "content/scenes/ShopGirl.h"
#include "content/vehicles/Vehicles.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "interface/menus/MenuManager.h"
#include "simulation/customers/CustomerManager.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/people/HumanManager.h"
#include "simulation/rewards/DailyRewardManager.h"
#include "simulation/storage/StorageManager.h"
#include "simulation/street/CarsManager.h"
#include "simulation/street/DeliveryManager.h"
#include "simulation/street/DriverManager.h"
#include "simulation/street/TruckManager.h"
#include "simulation/tutorial/TutorialManager.h"

namespace sorvane {
namespace {

constexpr float driverPace = 0.9F;

// Makes a template of a model: it can walk, but its agent is left off. The manager gets whole
// palettes instead of single colours, and the holders on which the parts of a dress, the hair, the
// hat and the glasses are placed.
void MakeCustomer(const CustomerModel& model) {
  MakeWalker(model)->SetEnabled(false);

  CustomerManager& customer = *model.root->Add<CustomerManager>();
  customer.skinColors = Looks::SkinColors();
  customer.hairColors = Looks::HairColors();
  customer.hatsColors = Looks::HatColors();
  customer.glassesColors = Looks::GlassesColors();
  customer.shoeColors = Looks::ShoeColors();
  customer.dressTopHolder = model.top;
  customer.dressBottomHolder = model.bottom;
  customer.dressBeltHolder = model.belt;
  customer.dressLSleeveHolder = model.leftSleeve;
  customer.dressRSleeveHolder = model.rightSleeve;
  customer.leftHand = model.leftHand;
  customer.rightHand = model.rightHand;
  customer.face = model.face;
  customer.rootOfHair = model.rootOfHair;
  customer.rootToHats = model.rootToHats;
  customer.rootOfGlasses = model.rootOfGlasses;
  customer.rootOfShoes = model.shoes;
  customer.bag = model.bag;
  model.root->Add<Entrance>();
}

void SetUpCustomers(CustomersManager& manager, const ShopWorld& world) {
  manager.refToSpawn = world.spawnPoint;
  manager.holderForCostumers = world.root->AddChild("Customers");
  for (const CustomerModel& model : BuildCustomers(world.root->AddChild("CustomerTemplates"))) {
    MakeCustomer(model);
    manager.customersPrefabs.push_back(model.root);
  }
}

/// Turns a speed along the way into what a truck wants: the share of the remaining way to cover in each frame.
Curve Pacing(float wayLength, const Curve& speedByProgress) {
  // In one frame a truck should cover speed * frame, and the way left is wayLength * (1 -
  // progress); the share is the first divided by the second. On a way of 500 with a frame of 0.02
  // seconds, a steady speed of 100 gives 2 / 500 = 0.004 at the start and 2 / 250 = 0.008 half
  // way. The share has to grow as the rest shrinks, or the truck would slow down.
  constexpr int steps = 200;
  Curve shares;
  // The last sample is at 199 / 200 = 0.995. One at 1 would divide by zero, as no way is left
  // there. The length of the way must not be zero either.
  for (int step = 0; step < steps; ++step) {
    const float progress = static_cast<float>(step) / steps;
    shares.Add(progress, speedByProgress.Evaluate(progress) * Time::frame / (wayLength * (1 - progress)));
  }
  return shares;
}

void SetUpDeliveries(DeliveryManager& manager, const ShopWorld& world) {
  const Ref<Node> holder = world.root->AddChild("Deliveries");
  manager.startPosition = world.truckStart;
  manager.endPosition = world.truckEnd;
  manager.finishPositions = world.parkingSpots;

  // At this pace the box reaches the first register just as the order is due.
  const Vec3 spot = world.parkingSpots.front()->Position();
  // Both ways are measured at the first parking spot, so there has to be at least one. The speeds
  // are in units per second, because `Pacing` multiplies them by the length of a frame.
  manager.truck = BuildTruck(holder)->Add<TruckManager>();
  // Braking is spread over the last part of the way: from 130 at the start to 80 at 60 % and 7 at
  // the spot.
  manager.truck->startCurve =
      Pacing(distance(world.truckStart->Position(), spot), {{0, 130}, {0.6F, 80}, {0.88F, 50}, {0.97F, 26}, {1, 7}});
  // Pulling away is the reverse, from 12 up to 160 on leaving the street.
  manager.truck->endCurve =
      Pacing(distance(spot, world.truckEnd->Position()), {{0.01F, 12}, {0.05F, 40}, {0.2F, 75}, {1, 160}});

  const Person driver = BuildDriver(holder);
  const Ref<NavAgent> agent = MakeWalker(driver);
  agent->speed = driverPace;
  // The driver has an agent from the start, but it does not steer him until it is enabled.
  agent->SetEnabled(false);
  manager.driver = driver.root->Add<DriverManager>();
  manager.driver->driverAnimator = driver.animator;
}

void SetUpTraffic(CarsManager& manager, const ShopWorld& world) {
  manager.holderForCars = world.root->AddChild("Cars");
  manager.refToCars = BuildCars(manager.holderForCars);
  manager.listOfTextures = CarPaints();
  manager.listOfPaths = world.carPaths;
  // One car for each path: two roads with two directions make four.
  manager.numberOfCars = static_cast<int>(world.carPaths.size());
}

void SetUpStorage(StorageManager& storage, const ShopWorld& world) {
  // The girl's manager sits on the same node as the storage, so it is fetched from there.
  storage.storageGirl = storage.node->Get<HumanManager>();
  storage.listOfBoxMaterials = BoxMaterials();
  storage.listOfBagsMaterials = BagMaterials();
  storage.refToHumanBox = BuildBox(world.root);
  // Built once and kept hidden until a box is to be carried.
  storage.refToHumanBox->SetActive(false);
}

}  // namespace

void BuildShopSimulation(const Ref<Node>& scriptsHolder, const ShopWorld& world) {
  SetUpShopGirl(*scriptsHolder->Get<HumanManager>(), world.root);
  SetUpStorage(*scriptsHolder->Get<StorageManager>(), world);
  SetUpCustomers(*scriptsHolder->Get<CustomersManager>(), world);
  SetUpDeliveries(*scriptsHolder->Get<DeliveryManager>(), world);
  SetUpTraffic(*scriptsHolder->Get<CarsManager>(), world);

  // These names are a contract with the interface: renaming one of the nodes there breaks the
  // lookups here. The hold ring and the tutorial share "Pointer".
  const Ref<Node> canvas = Scene::Find("Canvas");
  scriptsHolder->Get<HumanManager>()->progressLoading = BuildHoldRing(canvas->Find("Pointer"));
  BuildTutorialPanels(scriptsHolder->Get<TutorialManager>(), canvas->Find("Tutorial"), canvas->Find("Pointer"));
  scriptsHolder->Get<MenuManager>()->dailyRewardMenu =
      BuildDailyRewardPanel(scriptsHolder->Get<DailyRewardManager>(), canvas->Find("Rewards"));
}

}  // namespace sorvane
