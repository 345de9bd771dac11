#pragma once

#include "engine/scene/Node.h"
#include "simulation/tutorial/TutorialManager.h"

/// What the menus, lists and pop-ups ask about the game around them. The authoring scene has no tutorial, no
/// experience and no shop girl.
namespace sorvane::ShopState {

bool InAuthoringScene();
int PlayerLevel();
bool DressingUp();

bool TutorialFinished();
bool TutorialAt(TutorialState state);

}  // namespace sorvane::ShopState
