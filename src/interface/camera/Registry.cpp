// Filling `SC`, which falls to the camera because it is the first manager to be created.

#include "core/SC.h"
#include "core/SaveManager.h"
#include "engine/scene/Scene.h"
#include "interface/ParticlesManager.h"
#include "interface/camera/CameraManager.h"
#include "interface/lists/ScrollManger.h"
#include "interface/menus/AnimationsManager.h"
#include "interface/menus/MenuManager.h"
#include "interface/popups/PopUpManager.h"
#include "interface/share/ScreenShotManager.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/people/HumanManager.h"
#include "simulation/quests/QuestManager.h"
#include "simulation/storage/StorageManager.h"
#include "simulation/street/CarsManager.h"
#include "simulation/street/DeliveryManager.h"
#include "simulation/tutorial/TutorialManager.h"
#include "world/HouseManager.h"
#include "world/MaterialManager.h"
#include "world/editor/EditElementManager.h"

namespace sorvane {
namespace {

// Expands to one assignment per argument, from left to right. The type of each slot picks the
// component that the holder is asked for, so the order of the arguments carries no meaning.
template <class... Managers>
void Fill(const Node& holder, Ref<Managers>&... slots) {
  ((slots = holder.Get<Managers>()), ...);
}

}  // namespace

// Const, since the slots it writes belong to `SC` and not to the camera.
void CameraManager::FillRegistry() const {
  using namespace SC;
  // The found node is dereferenced without a check, so "ScriptsHolder" has to be in the scene
  // before this runs. A new manager needs its component there and its slot in this call.
  Fill(*Scene::Find("ScriptsHolder"), materialManager, editElementManager, cameraManager, scrollManger, houseManager,
       menuManager, saveManager, customersManger, humanManager, popUpManager, storageManager, deliverManager,
       questManager, particleManager, animationsManager, screenShotManager, carsManager, tutorialManager);
}

}  // namespace sorvane
