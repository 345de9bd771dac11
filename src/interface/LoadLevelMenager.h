#pragma once

#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace sorvane {

/// Loads the shop behind the loading scene, and keeps the bar at the load's progress.
class LoadLevelMenager : public Component {
 public:
  std::shared_ptr<SceneLoad> async;
  Ref<Image> progressBar;

  /// Both wait a frame first, so that the loading scene is seen.
  Routine LoadALevel(std::string levelName);
  Routine LoadALevel(int index);

  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;
};

}  // namespace sorvane
