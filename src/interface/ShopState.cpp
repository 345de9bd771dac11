/*
 * Answers questions about the game's state from shared managers, with a fixed answer where a
 * manager is absent, so that callers need no null checks.
 */
#include "interface/ShopState.h"

#include "core/SC.h"
#include "core/SceneNames.h"
#include "simulation/economy/ExperienceManager.h"
#include "simulation/people/HumanManager.h"

namespace sorvane::ShopState {

bool InAuthoringScene() { return Scene::ActiveName() == SceneNames::catalogueEditor; }

int PlayerLevel() {
  const Ref<ExperienceManager> experience = ExperienceManager::Instance();
  return experience ? experience->Level() : 0;
}

bool DressingUp() { return SC::humanManager && SC::humanManager->editHuman; }

// Without a tutorial manager this is true, while `TutorialAt` is false for every state.
bool TutorialFinished() { return !SC::tutorialManager || SC::tutorialManager->IsFinished(); }

bool TutorialAt(TutorialState state) {
  return SC::tutorialManager && SC::tutorialManager->ReturnCurrentState() == state;
}

}  // namespace sorvane::ShopState
