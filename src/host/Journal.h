#pragma once

#include <string_view>

#include "engine/platform/Files.h"

namespace sorvane {

/// Adds a dated line to a file. A file that has grown too long becomes the previous one, so the two never hold more
/// than a few hundred kilobytes. False when the line could not be written.
bool AppendToJournal(const Path& file, std::string_view line);

}  // namespace sorvane
