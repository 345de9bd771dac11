#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Files.h"

/// Whether what the player does is being kept. Each of the game's saves reports how its last write went; saving works
/// while the last write of every one of them went through.
namespace sorvane::SaveState {

void Written(std::string_view save);
void Failed(std::string_view save, const Files::WriteFailure& failure);

/// A failure that the player has not been told of: once, until every save has gone through again.
std::optional<Files::WriteFailure> Untold();

/// The latest failure of a save whose last write failed; nothing while saving works.
std::optional<Files::WriteFailure> Failing();

/// One line for the log and for the end of the game.
std::string Line(const Files::WriteFailure& failure);

/// What the player can do about it.
enum class Cause { noPermission, diskFull, somethingInTheWay, other };
Cause CauseOf(const Files::WriteFailure& failure);

/// A new session: nothing has failed.
void Reset();

}  // namespace sorvane::SaveState
