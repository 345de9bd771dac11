#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "interface/menus/AnimatorState.h"

namespace sorvane {

class Menu;

/// Keeps snapshots of the animators below a menu, so that it can come back as it was left.
///
/// No menu of the shop takes or restores them. An animator keeps its values while its menu is closed or away, and the
/// shop's menus come back from them as they were left (the tab chosen in the change-clothes panel, for one). A snapshot
/// would add only how far an animation had run, which no control of the shop needs back.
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
