#pragma once

#include "engine/scene/Node.h"

namespace sorvane::Kestrova {

/// "CopyMenuHolder": a button beside each part of the dress, with an arrow to each of the others.
void AddCopyButtons(const Ref<Node>& turntable);

}  // namespace sorvane::Kestrova
