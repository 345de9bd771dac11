#pragma once

#include "engine/text/Font.h"

namespace sorvane {

enum class Align { Start, Center, End };

/// The share of the spare room that lies before what is aligned.
constexpr float ShareOf(Align align) { return static_cast<float>(align) / 2; }

/// How a text is set. Right-to-left scripts are joined and ordered by themselves, so texts are given in reading order.
struct TextStyle {
  FontPtr font;  ///< The default font when empty.
  float size = 24;
  Align horizontal = Align::Center;  ///< Start is the left; for a right-to-left paragraph, the right.
  Align vertical = Align::Center;    ///< Start is the top.
  float lineSpacing = 1;
  bool bold = false;
  bool wraps = true;

  /// A text that is too large for its box shrinks, down to this size.
  float minSize = 8;

  /// Reads <b>, </b>, <color=#RRGGBB> and </color>.
  bool richText = true;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace sorvane
