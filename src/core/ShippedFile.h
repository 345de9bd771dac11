#pragma once

#include <functional>
#include <string_view>

#include "engine/platform/Xml.h"

/// The XML resources that come with the game. It cannot start without them, so whatever is wrong with one, also an
/// `XmlError` of its reader, becomes a `FatalError` that names the file and the place.
namespace sorvane::ShippedFile {

using Reader = std::function<void(const XmlElement& root)>;

void Read(std::string_view resource, const Reader& read);

/// False when there is no such resource.
bool ReadIfPresent(std::string_view resource, const Reader& read);

/// The game comes with a single copy of its files: what their reader did not place is only warned of.
void WarnOfUnplaced(std::string_view file, const XmlElement& root);

}  // namespace sorvane::ShippedFile
