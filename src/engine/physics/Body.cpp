/*
 * Keeps a body in the active set while it is enabled.
 */
#include "engine/physics/Body.h"

#include "engine/scene/ActiveSet.h"

namespace sorvane {

void Body::OnEnable() { ActiveSet<Body>::Join(this); }
void Body::OnDisable() { ActiveSet<Body>::Leave(this); }

}  // namespace sorvane
