#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace sorvane {

/// The words of a command, taken from the front. A word in double quotes may hold blanks. What is missing or of the
/// wrong kind throws `DriveFailure`.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool Empty() const { return rest.empty(); }
  bool NextIsNumber() const;

  std::string Word();
  float Number();
  Vec2 Point();

  /// True for the first of two words, false for the second.
  bool Either(std::string_view yes, std::string_view no);

  /// All that is left, without quotes around it.
  std::string Rest();

  void RequireEnd() const;

 private:
  void SkipComment();

  std::string_view rest;
};

}  // namespace sorvane
