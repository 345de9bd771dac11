/*
 * Turns the event names of animation clips into calls on the shared managers in SC or on the
 * component's own node, so a clip decides when the next step of a show begins. A name that matches
 * none of the branches is ignored.
 */
#include "interface/menus/AnimationEvents.h"

#include "core/SC.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "interface/ParticlesManager.h"
#include "interface/menus/AnimationsManager.h"
#include "interface/menus/MenuManager.h"
#include "simulation/people/HumanManager.h"

namespace sorvane {

void AnimationEvents::OnAnimationEvent(std::string_view name) {
  if (name == "StartAlert") {
    // Clears stopAlert, without which UpdateAlert would show no further alert.
    SC::menuManager->StartAlert();
  } else if (name == "Disable") {
    node->SetActive(false);
  } else if (name == "Destroy") {
    node->Destroy();
  } else if (name == "DisableLevelUpMenu") {
    SC::menuManager->CloseCurrentMenu();
  } else if (name == "PlayLevelUpParticles") {
    SC::particleManager->levelUpParticles->Play();
  } else if (name == "OpenScrollForLevelUp") {
    SC::animationsManager->levelUpScrollAnimator->SetBool("Open", true);
    // Takes back the "Show" that ShowLevelUpPopUp set.
    SC::menuManager->levelUpMenu->node->Find("Level")->Get<Animator>()->SetBool("Show", false);
  } else if (name == "LookAtHumanForEdit") {
    SC::humanManager->LookAtHumanForEdit(true);
  } else if (name == "LookBackHumanForEdit") {
    SC::humanManager->LookAtHumanForEdit(false);
  }
}

}  // namespace sorvane
