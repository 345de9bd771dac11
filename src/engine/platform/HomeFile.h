#pragma once

#include <cstddef>
#include <functional>

#include "engine/Engine.h"
#include "engine/platform/Xml.h"

/// Reading the player's own files, of which the game keeps no other copy than the one before.
namespace sorvane::HomeFile {

/// A file that is there but cannot be read: no permission, an error of the disk, too many files open, or something
/// else in its place. The game must not take it for damaged and write over it, so the start stops and says why.
class Unreadable : public FatalError {
 public:
  Unreadable(const Path& file, std::string_view reason);
};

/// What a kind of file may be.
struct Kind {
  std::size_t largest = Files::largestFile;  ///< Far beyond what a sound file of the kind holds.
  /// Its reader asks for every attribute that its writer puts, so one that nobody asked for was moved.
  bool everyAttributeRead = true;
  /// A damaged file is renamed to ".damaged", out of the way of the next save.
  bool damagedKeptAside = true;
};

enum class Found { read, missing, damaged };

using Reader = std::function<void(const XmlElement& root)>;

/// Reads the file whole, hands its root to `read` and checks that every element (and attribute) of it was asked for.
/// Only a file that was read whole and does not hold what it must is damaged (`read` throws `XmlError` to say so, and
/// must then have changed nothing): it is warned of, and kept aside. Throws `Unreadable` for a file that is there but
/// cannot be read.
Found Read(const Path& file, const Kind& kind, const Reader& read);

}  // namespace sorvane::HomeFile
