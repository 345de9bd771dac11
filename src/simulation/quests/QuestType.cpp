/*
 * Converts quest types to their names and back.
 */
#include "simulation/quests/QuestType.h"

#include <array>

#include "engine/base/Strings.h"

namespace sorvane {
namespace {

// The order must match QuestType, because the position is the enum's value: "Learn" and "2" both
// parse to Learn, and "5" to nothing.
constexpr std::array<std::string_view, 5> names = {"Buy", "Order", "Learn", "Sell", "Try"};

}  // namespace

std::string_view NameOf(QuestType type) { return names.at(static_cast<std::size_t>(type)); }

std::optional<QuestType> ParseQuestType(std::string_view text) {
  for (int index = 0; index < std::ssize(names); ++index) {
    if (text == names.at(index) || ParseInt(text) == index) return static_cast<QuestType>(index);
  }
  return std::nullopt;
}

}  // namespace sorvane
