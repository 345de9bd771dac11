/*
 * Keeps a sun in the active set while it is enabled.
 */
#include "engine/render/Sun.h"

#include "engine/scene/ActiveSet.h"

namespace sorvane {

void Sun::OnEnable() { ActiveSet<Sun>::Join(this); }
void Sun::OnDisable() { ActiveSet<Sun>::Leave(this); }

}  // namespace sorvane
