#include "core/ShippedFile.h"

#include <fmt/format.h>

#include "core/Parser.h"
#include "engine/Engine.h"

namespace sorvane::ShippedFile {
namespace {

[[noreturn]] void Stop(std::string_view resource, std::string_view problem) {
  throw FatalError(fmt::format("Cannot read {}/{}.xml: {}", Parser::GetDataPath(true).string(), resource, problem));
}

}  // namespace

void Read(std::string_view resource, const Reader& read) {
  if (!ReadIfPresent(resource, read)) Stop(resource, "the file is missing");
}

bool ReadIfPresent(std::string_view resource, const Reader& read) {
  try {
    const std::optional<XmlElement> root = Parser::GetRootXElementFromFile(resource, true, false);
    if (root) read(*root);
    return root.has_value();
  } catch (const XmlError& error) {
    Stop(resource, error.what());
  }
}

}  // namespace sorvane::ShippedFile
