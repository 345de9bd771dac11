#pragma once

#include <string>

#include "engine/scene/Routine.h"

namespace sorvane {

/// Asks a web address in the background, and hands it to the system's opener when it answers.
Routine OpenIfItAnswers(std::string url);

}  // namespace sorvane
