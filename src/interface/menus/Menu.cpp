/*
 * Drives a panel through its animator and reacts to the events of its clips. SetIsOpen(false) only
 * starts the closing: the node stays active, and Shown stays true, until the event "ResetObject"
 * arrives.
 */
#include "interface/menus/Menu.h"

#include "core/GlobalVariables.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiRect.h"

namespace sorvane {

bool Menu::IsOpen() const { return node->Get<Animator>()->GetBool("IsOpen"); }

void Menu::SetIsOpen(bool open) { node->Get<Animator>()->SetBool("IsOpen", open); }

void Menu::Open() {
  node->SetActive(true);
  SetIsOpen(true);
}

bool Menu::Shown() const { return node->ActiveSelf(); }

void Menu::OnCreate() {
  if (const Ref<UiRect> rect = node->Get<UiRect>()) rect->SetInsets({});
}

void Menu::OnAnimationEvent(std::string_view name) {
  if (name == "ResetObject") node->SetActive(false);
  // The flag is global, so a clip that locks must also unlock, or clickedOnGUI stays true.
  if (name == "LockGUI") GlobalVariables::clickedOnGUI = true;
  if (name == "UnlockGUI") GlobalVariables::clickedOnGUI = false;
}

}  // namespace sorvane
