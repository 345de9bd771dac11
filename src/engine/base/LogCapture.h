#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sorvane {

/// Collects what is logged while it lives, in place of the terminal. The errors it collects are not counted.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// Whether a line of any level contains `part`.
  bool Has(std::string_view part) const;

  std::vector<std::string> infos;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;

 private:
  LogCapture* outer;
};

}  // namespace sorvane
