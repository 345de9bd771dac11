#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "interface/menus/AnimatorState.h"

namespace sorvane {

class Menu;

/// Keeps snapshots of the animators below a menu, so that it can come back as it was left.
class AnimationsManager final : public Component {
 public:
  Ref<Animator> levelUpScrollAnimator;

  /// Collects the animators below the menu, once.
  void GetAllAnimators(const Ref<Menu>& menu);
  void GetAnimatorsParametersForMenu(const Ref<Menu>& menu);
  void SetBackAnimatorParametersForMenu(const Ref<Menu>& menu);

 private:
  std::map<Ref<Menu>, std::vector<Ref<Animator>>> allAnimatorsInScenePerMenu;
  std::map<Ref<Menu>, std::vector<AnimatorState>> allAnimatorsStatesForMenu;
};

}  // namespace sorvane
