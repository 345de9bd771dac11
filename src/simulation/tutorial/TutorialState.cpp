/*
 * Maps the tutorial's steps to the names they are stored under and back, both through one table
 * indexed by the enum's value.
 */
#include "simulation/tutorial/TutorialState.h"

#include <algorithm>
#include <array>

namespace sorvane {
namespace {

// Must stay in the enum's order: position 4, "SetRack", is `TutorialState::SetRack`. Changing a
// spelling makes names stored earlier parse to nothing.
constexpr std::array<std::string_view, 12> names = {"Wellcome",  "Move",         "Rotate",         "Zoom",
                                                    "SetRack",   "DesignCloth",  "FinishQuest",    "OrderClothes",
                                                    "SetOnRack", "CollectMoney", "ShowEndMessage", "Finished"};

}  // namespace

std::string_view NameOf(TutorialState state) { return names.at(static_cast<std::size_t>(state)); }

std::optional<TutorialState> ParseTutorialState(std::string_view name) {
  const auto* found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return static_cast<TutorialState>(found - names.begin());
}

}  // namespace sorvane
