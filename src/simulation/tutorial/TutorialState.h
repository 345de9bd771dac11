#pragma once

#include <optional>
#include <string_view>

namespace sorvane {

/// The steps of the tutorial, in order. They are stored by name.
enum class TutorialState {
  Wellcome,
  Move,
  Rotate,
  Zoom,
  SetRack,
  DesignCloth,
  FinishQuest,
  OrderClothes,
  SetOnRack,
  CollectMoney,
  ShowEndMessage,
  Finished,
};

std::string_view NameOf(TutorialState state);
std::optional<TutorialState> ParseTutorialState(std::string_view name);

}  // namespace sorvane
