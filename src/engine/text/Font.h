#pragma once

#include <memory>
#include <string>

namespace sorvane {

class Font;
using FontPtr = std::shared_ptr<Font>;

/// An installed font family. Whatever it lacks is drawn from other installed fonts.
class Font {
 public:
  /// A Fontconfig pattern, such as "Comfortaa:bold".
  explicit Font(std::string pattern) : pattern(std::move(pattern)) {}

  /// What texts without a font of their own use: the resource "Fonts/Default".
  static FontPtr Default();

  /// Whether there is any installed font to write with.
  static bool AnyInstalled();

  const std::string& Pattern() const { return pattern; }

 private:
  std::string pattern;
};

}  // namespace sorvane
