#pragma once

#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace sorvane {

class Text;

/// Waits for the reward's particles to arrive, then counts the number at the start of `text` to `target`. `ending`
/// gives what follows the number.
Routine CountText(Ref<Text> text, int target, float duration, std::function<std::string()> ending = {});

}  // namespace sorvane
