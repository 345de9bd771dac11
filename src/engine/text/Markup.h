#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace sorvane {

struct Emphasis {
  bool bold = false;
  std::optional<Color> color;
};

/// One line of a text as its author broke it, with the tags taken out.
struct Paragraph {
  std::u32string characters;
  std::vector<Emphasis> emphasis;  ///< For each character.
};

/// What looks like a tag and is none stays in the text.
std::vector<Paragraph> ParseMarkup(std::string_view text, bool readTags);

}  // namespace sorvane
