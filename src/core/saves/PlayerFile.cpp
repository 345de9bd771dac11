/*
 * Finds, reads and replaces the player's documents. `Read` tries the save, then the one before it,
 * then the shipped document, and notes in `uncopied` which save it took. `ReportSkipped` uses that
 * note, so it has a save to copy only after `Read` has found one. `Write` reports to `SaveState`
 * how a save went.
 */
#include "core/saves/PlayerFile.h"

#include <fmt/format.h>

#include "core/LanguageManager.h"
#include "core/Parser.h"
#include "engine/base/Log.h"
#include "engine/platform/HomeFile.h"
#include "engine/platform/SaveState.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"

namespace sorvane {
namespace {

const std::string folder = "SAVED_DESIGNS";

/// A shop of a thousand elements takes less than a megabyte.
constexpr std::size_t largestSave = 16UL << 20;

// A save that exists while the settings hold no language key is moved aside unread, and the caller
// goes on to the next candidate.
bool TryToRead(const Path& file, const ShippedFile::Reader& read) {
  if (Files::Exists(file) && !Settings::Has(LanguageManager::settingsKey)) {
    Log::Warning(fmt::format("{} does not belong to these settings; it is kept aside", file.string()));
    Files::MoveAside(file, ".unused");
    return false;
  }
  return HomeFile::Read(file, {.largest = largestSave}, read) == HomeFile::Found::read;
}

}  // namespace

PlayerFile PlayerFile::Shop() { return PlayerFile(Scene::ActiveName()); }

Path PlayerFile::File(bool amongResources) const {
  return Parser::GetDataPath(amongResources) / folder / (name + ".xml");
}

void PlayerFile::Read(const ShippedFile::Reader& read) {
  for (const Path& file : {File(false), Files::PreviousOf(File(false))}) {
    if (TryToRead(file, read)) {
      uncopied = file;
      return;
    }
  }
  ShippedFile::Read(folder + "/" + name, read);
}

void PlayerFile::ReportSkipped(std::string_view entry) {
  Log::Warning(fmt::format("{}.xml names {}, which the game does not have; it is left out", name, entry));
  // The exchange empties `uncopied`, so ten skipped entries give ten warnings but one copy; after
  // the starting document there is nothing to copy.
  if (const std::optional<Path> file = std::exchange(uncopied, std::nullopt)) Files::CopyAside(*file, ".complete");
}

bool PlayerFile::Write(const XmlElement& root, bool amongResources) const {
  const std::string document = root.ToDocument();
  if (amongResources) return Files::Write(File(true), document);
  if (!Files::WriteKeepingPrevious(File(false), document)) {
    SaveState::Failed(name, Files::LastWriteFailure());
    return false;
  }
  SaveState::Written(name);
  return true;
}

}  // namespace sorvane
