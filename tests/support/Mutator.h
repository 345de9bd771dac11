#pragma once

#include <string>

#include "engine/base/Random.h"

namespace sorvane {

/// Damages a text as disks, editors and meddlers do: cuts it short, flips bytes, drops or repeats a line, drops an
/// attribute, or gives one a value that is huge, negative, no number, another's, or a path that climbs out.
std::string Mutated(std::string text, Dice& dice);

}  // namespace sorvane
