/*
 * Loads a file under its kind's size limit, parses it as XML and lets the caller's reader take the
 * root, then sorts the outcome into read, missing, damaged or a thrown `Unreadable`.
 */
#include "engine/platform/HomeFile.h"

#include <fmt/format.h>

#include "engine/base/Log.h"

namespace sorvane::HomeFile {

Unreadable::Unreadable(const Path& file, std::string_view reason)
    : FatalError(fmt::format("Cannot read {}: {}; it is left as it is", file.string(), reason)) {}

Found Read(const Path& file, const Kind& kind, const Reader& read) {
  const Files::Contents contents = Files::Load(file, kind.largest);
  if (contents.failure == Files::Failure::missing) return Found::missing;
  // Thrown before `damaged` can run, so a file that merely could not be read is never renamed.
  if (contents.failure == Files::Failure::unreadable) throw Unreadable(file, contents.reason);

  const auto damaged = [&](std::string_view problem) {
    Log::Warning(
        fmt::format("{} is damaged{}: {}", file.string(), kind.damagedKeptAside ? " and is kept aside" : "", problem));
    if (kind.damagedKeptAside) Files::MoveAside(file, ".damaged");
    return Found::damaged;
  };
  // A file far too large for its kind was never written by the game.
  if (contents.failure == Files::Failure::tooLarge) {
    return damaged(
        fmt::format("{} is larger than any such file can be ({} bytes)", file.filename().string(), kind.largest));
  }
  try {
    const XmlElement root = XmlElement::Parse(contents.bytes);
    read(root);
    // Either check can still throw `XmlError` after `read` has succeeded, so a caller must hold
    // back what it took until the answer is `Found::read`.
    if (kind.everyAttributeRead) {
      root.RequireAllPlaced();
    } else {
      root.RequirePlaced();
    }
    return Found::read;
  } catch (const XmlError& error) {
    return damaged(error.what());
  }
}

}  // namespace sorvane::HomeFile
