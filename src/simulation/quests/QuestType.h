#pragma once

#include <optional>
#include <string_view>

namespace sorvane {

enum class QuestType { Buy, Order, Learn, Sell, Try };

std::string_view NameOf(QuestType type);

/// By its exact name, or by its number.
std::optional<QuestType> ParseQuestType(std::string_view text);

}  // namespace sorvane
