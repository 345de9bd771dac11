#pragma once

#include "content/people/People.h"
#include "engine/navigation/NavAgent.h"

namespace sorvane {

/// Gives a person what she needs to walk the shop and open its doors, and answers her agent.
Ref<NavAgent> MakeWalker(const Person& person);

}  // namespace sorvane
