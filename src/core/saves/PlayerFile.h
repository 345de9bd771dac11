#pragma once

#include <optional>
#include <string>

#include "core/ShippedFile.h"
#include "engine/platform/Files.h"

namespace sorvane {

/// One of the player's documents in "SAVED_DESIGNS". Nothing that she has made is ever overwritten without a copy.
class PlayerFile {
 public:
  /// The name has no ending; the starting document is the resource of the same name.
  explicit PlayerFile(std::string name) : name(std::move(name)) {}

  static PlayerFile Shop();
  static PlayerFile Quests() { return PlayerFile("ActiveQuests"); }

  /// Hands `read` the last save, else the one before it, else the starting document. It must change nothing in the
  /// game, and throws `XmlError` to refuse a save, which is then kept aside as ".damaged". So is a save that holds an
  /// element where `read` did not look for it, or that is too large for a save; `read` may then be handed the next.
  void Read(const ShippedFile::Reader& read);

  /// Warns that an entry of what was read is left out, and keeps a copy of the save that still has it.
  void ReportSkipped(std::string_view entry);

  /// Keeps the save before it. Among the resources, it replaces the starting document.
  bool Write(const XmlElement& root, bool amongResources) const;

 private:
  Path File(bool amongResources) const;

  std::string name;
  std::optional<Path> uncopied;  ///< The save that was read, until a copy of it is kept.
};

}  // namespace sorvane
