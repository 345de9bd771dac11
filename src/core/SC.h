#pragma once

#include "engine/scene/Ref.h"

namespace sorvane {

class AnimationsManager;
class CameraManager;
class CarsManager;
class CatalogueEditor;
class CustomersManager;
class DeliveryManager;
class EditElementManager;
class HouseManager;
class HumanManager;
class MaterialManager;
class MenuManager;
class ParticlesManager;
class PopUpManager;
class QuestManager;
class SaveManager;
class ScreenShotManager;
class ScrollManger;
class StorageManager;
class TutorialManager;

/// The managers of the shop scene, which all sit on "ScriptsHolder". The camera manager fills the slots when it is
/// created, so they are read from the start step on.
namespace SC {

inline Ref<CameraManager> cameraManager;
inline Ref<HouseManager> houseManager;
inline Ref<MaterialManager> materialManager;
inline Ref<HumanManager> humanManager;
inline Ref<MenuManager> menuManager;
inline Ref<EditElementManager> editElementManager;
inline Ref<ScrollManger> scrollManger;
inline Ref<CustomersManager> customersManger;
inline Ref<SaveManager> saveManager;
inline Ref<PopUpManager> popUpManager;
inline Ref<StorageManager> storageManager;
inline Ref<DeliveryManager> deliverManager;
inline Ref<QuestManager> questManager;
inline Ref<ParticlesManager> particleManager;
inline Ref<AnimationsManager> animationsManager;
inline Ref<ScreenShotManager> screenShotManager;
inline Ref<CarsManager> carsManager;
inline Ref<TutorialManager> tutorialManager;

/// Filled only by the catalogue's authoring scene.
inline Ref<CatalogueEditor> materialGenerator;

}  // namespace SC
}  // namespace sorvane
