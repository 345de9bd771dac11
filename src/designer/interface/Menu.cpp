/*
 * Ties a panel's pointer blocking to whether it is shown, and lets an animation event destroy the
 * panel's node.
 */
#include "designer/interface/Menu.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace sorvane::Kestrova {

void Menu::SetShown(bool shown) {
  shown ? Open() : SetIsOpen(false);
  node->Get<CanvasGroup>()->blocksPointer = shown;
}

void Menu::OnAnimationEvent(std::string_view name) {
  if (name == "Destroy") node->Destroy();
  sorvane::Menu::OnAnimationEvent(name);
}

}  // namespace sorvane::Kestrova
