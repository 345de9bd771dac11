#pragma once

#include "engine/scene/Node.h"

namespace sorvane {

class TutorialManager;

/// Fills `panels`, which goes when the tutorial is over, with one panel for each step, and puts the hand in `pointer`.
void BuildTutorialPanels(const Ref<TutorialManager>& tutorial, const Ref<Node>& panels, const Ref<Node>& pointer);

}  // namespace sorvane
