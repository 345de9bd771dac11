#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace sorvane {

class MaterialGenerator;

/// Fills the editor's canvas, and binds its controls to the components on the editor's node.
void BuildEditorPanels(const Ref<MaterialGenerator>& editor);

}  // namespace sorvane
