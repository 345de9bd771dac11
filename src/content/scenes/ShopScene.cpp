/*
 * Assembles the shop in a fixed order. All the managers are first added to one node, and each
 * later step fetches the ones it needs from there and fills in their fields. The world comes next,
 * because its root and sky colour are passed on to the wardrobe, the camera and the simulation.
 * Progress is reported between the steps, so the shares have to keep rising.
 */
#include "content/scenes/ShopScene.h"

#include "content/dresses/DressTemplates.h"
#include "content/panels/EditButtons.h"
#include "content/panels/ShopInterface.h"
#include "content/people/People.h"
#include "content/scenes/CameraRig.h"
#include "content/scenes/ShopSimulation.h"
#include "content/scenes/ShopWorld.h"
#include "core/Input.h"
#include "core/LanguageManager.h"
#include "core/SaveManager.h"
#include "interface/ParticlesManager.h"
#include "interface/camera/CameraManager.h"
#include "interface/lists/ScrollManger.h"
#include "interface/menus/AnimationsManager.h"
#include "interface/menus/MenuManager.h"
#include "interface/popups/PopUpManager.h"
#include "interface/share/ScreenShotManager.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/economy/ExperienceManager.h"
#include "simulation/economy/GemsManager.h"
#include "simulation/economy/MoneyManager.h"
#include "simulation/people/HumanManager.h"
#include "simulation/quests/QuestManager.h"
#include "simulation/rewards/DailyRewardManager.h"
#include "simulation/storage/StorageManager.h"
#include "simulation/street/CarsManager.h"
#include "simulation/street/DeliveryManager.h"
#include "simulation/tutorial/TutorialManager.h"
#include "world/HouseManager.h"
#include "world/MaterialManager.h"
#include "world/editor/EditElementManager.h"

namespace sorvane {
namespace {

/// "ScriptsHolder", whose managers run before all other components, in this order.
template <class... Managers>
Ref<Node> BuildManagers(SceneBuilder& scene) {
  // One list of types sets both the order of the steps and the order in which the components are
  // added, as the fold below runs from left to right. Moving a manager in the list changes both.
  scene.SetStepOrder<Managers...>();
  Ref<Node> holder = Node::Create("ScriptsHolder");
  (holder->Add<Managers>(), ...);
  return holder;
}

// The templates are built under the given parent, and the house manager keeps references to them
// for the dresses, along with the material of bare skin.
void BuildWardrobe(HouseManager& house, const Ref<Node>& parent) {
  const DressTemplates dresses = BuildDressTemplates(parent);
  house.dressPrefab = dresses.dressPrefab;
  house.dressPrefabBottomPrefab = dresses.dressPrefabBottomPrefab;
  house.dressBackedPrefab = dresses.dressBackedPrefab;
  house.originalSkin = SkinMaterial();
}

}  // namespace

void BuildShopScene(SceneBuilder& scene, const BuildingPlan& plan) {
  // The camera fills the registry, so it comes first. The house manager loads the saved shop when it starts, so it
  // comes after everything that the loading calls on.
  const Ref<Node> managers =
      BuildManagers<Input, CameraManager, LanguageManager, MoneyManager, GemsManager, ExperienceManager,
                    TutorialManager, QuestManager, HumanManager, MenuManager, ScrollManger, PopUpManager,
                    ParticlesManager, AnimationsManager, ScreenShotManager, MaterialManager, EditElementManager,
                    SaveManager, HouseManager, StorageManager, CustomersManager, DeliveryManager, CarsManager,
                    DailyRewardManager>(scene);

  const ShopWorld world = BuildShopWorld(plan);
  scene.ReportProgress(0.4F);
  BuildWardrobe(*managers->Get<HouseManager>(), world.root);
  // The camera clears to the same colour that the mist before it has, so the mist thins out into a
  // matching sky.
  BuildCameraRig(*managers->Get<CameraManager>(), world.skyColor);
  BuildEditButtons(*managers->Get<MenuManager>());
  scene.ReportProgress(0.55F);
  // The interface has to stand before the simulation is built, which looks up "Canvas" and its
  // children "Pointer", "Tutorial" and "Rewards" by name.
  BuildShopInterface(managers);
  scene.ReportProgress(0.8F);
  BuildShopSimulation(managers, world);
}

}  // namespace sorvane
