#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace sorvane::FlagGrid {

/// The child of a flag in a settings grid that marks the language in use.
inline constexpr std::string_view chosenMark = "Chosen";

/// Shows the mark on the flag named `chosen` alone.
inline void MarkChosen(const Node& flags, std::string_view chosen) {
  for (const Ref<Node>& flag : flags.Children()) {
    if (const Ref<Node> mark = flag->Find(chosenMark)) mark->SetActive(flag->name == chosen);
  }
}

}  // namespace sorvane::FlagGrid
