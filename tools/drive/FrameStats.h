#pragma once

#include <string>
#include <vector>

namespace sorvane {

/// What a stretch of frames cost.
struct FrameStats {
  std::vector<double> logicMs;
  std::vector<double> drawMs;

  /// One line of name=value.
  std::string Summary() const;
};

/// The value that this share of the samples does not exceed; 0 for none.
double Percentile(std::vector<double> samples, double share);

/// The memory this process holds now, and the most it has held.
double ResidentMegabytes();
double PeakMegabytes();

}  // namespace sorvane
