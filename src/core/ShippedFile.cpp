/*
 * Loads a shipped XML resource, hands its root to the caller's reader and turns an XmlError from
 * either step into the fatal stop. Read goes through ReadIfPresent and adds only that absence
 * stops the game too. Leftover elements are looked for after the reader returns, since only then
 * is it known what it has placed.
 */
#include "core/ShippedFile.h"

#include <fmt/format.h>

#include "core/Parser.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace sorvane::ShippedFile {
namespace {

[[noreturn]] void Stop(std::string_view resource, std::string_view problem) {
  throw FatalError(fmt::format("Cannot read {}/{}.xml: {}", Parser::GetDataPath(true).string(), resource, problem));
}

}  // namespace

void WarnOfUnplaced(std::string_view file, const XmlElement& root) {
  for (const XmlElement* element : root.Unplaced()) {
    Log::Warning(fmt::format("{}: line {}: <{}> is where no reader looks for it; it is left out", file, element->line,
                             element->name));
  }
}

void Read(std::string_view resource, const Reader& read) {
  if (!ReadIfPresent(resource, read)) Stop(resource, "the file is missing");
}

bool ReadIfPresent(std::string_view resource, const Reader& read) {
  try {
    const std::optional<XmlElement> root = Parser::GetRootXElementFromFile(resource, true, false);
    if (!root) return false;
    read(*root);
    WarnOfUnplaced(resource, *root);
    return true;
  } catch (const XmlError& error) {
    Stop(resource, error.what());
  }
}

}  // namespace sorvane::ShippedFile
