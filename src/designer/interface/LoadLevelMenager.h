#pragma once

#include "designer/DesignerScene.h"
#include "interface/LoadLevelMenager.h"

namespace sorvane::Kestrova {

/// Loads the designer behind its loading scene.
class LoadLevelMenager final : public sorvane::LoadLevelMenager {
 public:
  void OnCreate() override {}
  void OnStart() override { StartRoutine(LoadALevel(std::string(sceneName))); }
};

}  // namespace sorvane::Kestrova
