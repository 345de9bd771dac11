/*
 * Tracks which saves are failing and whether the player has been told. `Failed` records a save's
 * failure under its name, and `Written` clears it. `Untold` hands out a failure once, and only
 * when the last failing save recovers can it do so again.
 */
#include "engine/platform/SaveState.h"

#include <fmt/format.h>

#include <map>
#include <utility>

#include "engine/base/Log.h"

namespace sorvane::SaveState {
namespace {

/// Each save whose last write failed, with that failure.
std::map<std::string, Files::WriteFailure, std::less<>> failing;
std::optional<Files::WriteFailure> latest;
bool told = false;

}  // namespace

void Written(std::string_view save) {
  const auto found = failing.find(save);
  if (found == failing.end()) return;
  failing.erase(found);
  Log::Info(fmt::format("{} could be saved again", save));
  if (!failing.empty()) {
    // With two saves failing and one recovered, the first remaining by name becomes the latest.
    // `told` stays set, so the player is not told again.
    latest = failing.begin()->second;
    return;
  }
  latest.reset();
  told = false;
}

void Failed(std::string_view save, const Files::WriteFailure& failure) {
  failing.insert_or_assign(std::string(save), failure);
  latest = failure;
}

std::optional<Files::WriteFailure> Untold() {
  // `told` is set only when there is a failure to hand out, because `||` stops at an empty
  // `latest`.
  if (!latest || std::exchange(told, true)) return std::nullopt;
  return latest;
}

std::optional<Files::WriteFailure> Failing() { return latest; }

std::string Line(const Files::WriteFailure& failure) {
  return fmt::format("Your progress could not be saved: {}: {}", failure.file.string(), failure.error.message());
}

Cause CauseOf(const Files::WriteFailure& failure) {
  switch (failure.error.value()) {
    case EACCES:
    case EPERM:
    case EROFS:
      return Cause::noPermission;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return Cause::diskFull;
    case EISDIR:
    case ENOTDIR:
    case EEXIST:
    case ENOTEMPTY:
      return Cause::somethingInTheWay;
    default:
      return Cause::other;
  }
}

void Reset() {
  failing.clear();
  latest.reset();
  told = false;
}

}  // namespace sorvane::SaveState
