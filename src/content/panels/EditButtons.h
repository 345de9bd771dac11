#pragma once

namespace sorvane {

class MenuManager;

/// "EditElementButtons": the ring of buttons that floats over what is being edited, facing the top view.
void BuildEditButtons(MenuManager& menus);

}  // namespace sorvane
