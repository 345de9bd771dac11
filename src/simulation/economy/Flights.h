#pragma once

#include "engine/scene/Node.h"

/// Coins and stars that fly from where they were earned to their counters.
namespace sorvane::Flights {

void Coins(const Ref<Node>& from, int count);
void Experience(const Ref<Node>& from, int count);

}  // namespace sorvane::Flights
