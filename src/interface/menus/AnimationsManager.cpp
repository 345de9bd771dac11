/*
 * Collects the animators below a menu, copies their parameters and state, and writes them back
 * later. GetAllAnimators must come first for a menu: without its list no snapshot is taken, and
 * without a snapshot the restore does nothing.
 */
#include "interface/menus/AnimationsManager.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "interface/menus/Menu.h"

namespace sorvane {

void AnimationsManager::GetAllAnimators(const Ref<Menu>& menu) {
  if (!menu) return;
  std::vector<Ref<Animator>> below = menu->node->GetAllInSubtree<Animator>();
  // The menu's own animator is left out, so a restore can't write back an old "IsOpen".
  std::erase(below, menu->node->Get<Animator>());
  // An existing entry is kept by emplace, so a second call for the same menu changes nothing.
  allAnimatorsInScenePerMenu.emplace(menu, std::move(below));
}

void AnimationsManager::GetAnimatorsParametersForMenu(const Ref<Menu>& menu) {
  const auto collected = allAnimatorsInScenePerMenu.find(menu);
  if (collected == allAnimatorsInScenePerMenu.end()) return;

  std::vector<AnimatorState>& states = allAnimatorsStatesForMenu[menu];
  states.clear();
  for (const Ref<Animator>& animator : collected->second) {
    // An empty reference is skipped, because AnimatorState reads from the animator at once.
    if (animator) states.emplace_back(animator);
  }
}

void AnimationsManager::SetBackAnimatorParametersForMenu(const Ref<Menu>& menu) {
  const auto stored = allAnimatorsStatesForMenu.find(menu);
  if (stored == allAnimatorsStatesForMenu.end()) return;
  for (const AnimatorState& state : stored->second) state.SetCurrentStateBack();
}

}  // namespace sorvane
